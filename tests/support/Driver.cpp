/*
 * Plays an application on the test host frame by frame and turns object paths into touches that
 * pass the engine's own hit testing. A tap runs from `tap` through `tapPoint` and `tapAt` to
 * `send`, which posts one event and plays one frame, so the game can react between press and
 * release. `step`, `wait` and `waitUntil` all end in `runFrame`, which moves the clock by one
 * step; `restart` and `away` move it without playing frames. `launch` must come before anything
 * that touches the application.
 */
#include "support/Driver.h"

#include "engine/FrameProgress.h"
#include "engine/graphics/Residency.h"
#include "engine/input/Input.h"
#include "engine/input/TapArea.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace support {

using namespace engine;
using Kind = platform::InputEvent::Kind;

namespace {

// Searches depth first and skips inactive objects with all that is below them. If a "store" has no
// "close" below it, the search for "store/close" goes on with the full path inside that "store"
// and then among its siblings.
Object* findActive(const Object& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : root.rawChildren()) {
        if (!child->isActive()) continue;
        // Without a slash `slash` is `npos`, and `substr` then gives the whole path.
        if (child->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return child.get();
            if (Object* found = findActive(*child, path.substr(slash + 1))) return found;
        }
        if (Object* found = findActive(*child, path)) return found;
    }
    return nullptr;
}

// Widgets have bounds of their own. An object of the world borrows those of the first live tap
// area on or below it, and without one it cannot be tapped.
Rect boundsOf(const Object& target) {
    if (target.getAbove<Canvas>()) return Canvas::screenBounds(target);
    for (const auto& area : target.getAllBelow<TapArea>()) {
        if (area->isLive()) return area->screenBounds();
    }
    throw std::runtime_error(target.path() + " takes no taps");
}

/// A point from which a drag pans the world.
std::optional<Vec2> openGround() {
    for (const Vec2 fraction : {Vec2{0.5F, 0.5F}, Vec2{0.4F, 0.6F}, Vec2{0.6F, 0.4F}}) {
        if (!Canvas::widgetAt(screenRect.at(fraction))) return screenRect.at(fraction);
    }
    return std::nullopt;
}

}  // namespace

void Driver::launch(std::function<void()> setUp) {
    setUp_ = std::move(setUp);
    const FramePhaseScope starting(FramePhase::starting);
    // Filling the pixels is most of what a drawn frame costs, and none of it is ours, so a long
    // run draws into a small window unless it was set up to draw at full size.
    if (drawsEveryFrame) host.enableDrawing(screenSize / 4);
    // `emplace` first ends an application that is still running.
    application_.emplace(host.services);
    residency().keepsOnlyTheDrawn = drawsEveryFrame;
    setUp_();
}

void Driver::quit() {
    // Without a running application both steps do nothing, so quitting twice is fine.
    if (application_) application_->setPaused(true);
    kill();
}

void Driver::restart(double secondsAway) {
    quit();
    host.clock.advance(secondsAway);
    // The host is kept, so files and clock carry over into the new run. `launch` takes its
    // argument by value, so it moves a copy back into `setUp_`.
    launch(setUp_);
}

void Driver::away(double seconds) {
    app().setPaused(true);
    host.clock.advance(seconds);
    app().setPaused(false);
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runFrame(drawsEveryFrame);
}

void Driver::playFrame() {
    runFrame(true);
}

void Driver::runFrame(bool isDrawn) {
    // The clock moves first, so that the frame already sees its new time.
    host.clock.advance(stepSeconds);
    if (isDrawn) {
        app().playFrame(stepSeconds);
    } else {
        app().step(stepSeconds);
    }
    checkFrame();
    if (afterFrame) afterFrame();
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 0.9 seconds are 54 frames at the default step, and less than half a
    // step plays none.
    step(int(std::lround(seconds / stepSeconds)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double timeout) {
    // The condition is tested before the first frame and ahead of the time limit in each round.
    // One that holds already costs no frame, and one that comes true in the last frame still
    // counts.
    for (const double end = app().time() + timeout; !condition(); step()) {
        if (app().time() >= end) return false;
    }
    return true;
}

Object* Driver::findShown(std::string_view path) {
    return findActive(app().world().root(), path);
}

Object& Driver::shown(std::string_view path) {
    Object* object = findShown(path);
    if (!object) throw std::runtime_error(fmt::format("nothing is shown at {}", path));
    return *object;
}

std::string Driver::textOf(std::string_view path) {
    for (const auto& text : shown(path).getAllBelow<Text>()) {
        if (text->isLive()) return text->text;
    }
    throw std::runtime_error(fmt::format("{} shows no text", path));
}

std::vector<std::string> Driver::illegibleTexts() {
    std::vector<std::string> paths;
    for (const auto& text : app().world().root().getAllBelow<Text>()) {
        if (!text->isLive() || text->isLegible()) continue;
        paths.push_back(fmt::format("{}: \"{}\"", text->object().path(), text->text));
    }
    return paths;
}

// Tries nine points, the center first, so an object that is partly covered or partly off the
// screen can still be hit. A hit on something below the target counts too.
std::optional<Vec2> Driver::tapPoint(const Object& target) {
    const Rect bounds = boundsOf(target);
    for (const float y : {0.5F, 0.25F, 0.75F}) {
        for (const float x : {0.5F, 0.25F, 0.75F}) {
            const Vec2 point = bounds.at({x, y});
            const Object* hit = screenRect.contains(point) ? Input::objectAt(point) : nullptr;
            if (hit && hit->isWithin(target)) return point;
        }
    }
    return std::nullopt;
}

void Driver::tap(Object& target) {
    constexpr int mostDrags = 40;
    // Dragging plays frames in which the target may be destroyed. The `Ref` notices that and ends
    // the loop, and the path is copied now because the error needs it afterwards.
    const Ref<Object> held = target;
    const std::string path = target.path();
    for (int drags = 0; held && held->isActive() && drags <= mostDrags; ++drags) {
        if (const auto point = tapPoint(target)) return tapAt(*point);
        dragTowards(target);
    }
    throw std::runtime_error(path + " cannot be reached");
}

// Drags once from a free point, the grip, so that the target moves towards it. A widget outside
// any scroll view has no grip and cannot be brought closer.
void Driver::dragTowards(const Object& target) {
    const Vec2 center = boundsOf(target).center();
    std::optional<Vec2> grip;
    if (const auto* view = target.getAbove<ScrollView>()) {
        const Rect window = Canvas::screenBounds(view->object());
        const Object* top = Canvas::widgetAt(window.center());
        if (top && top->isWithin(view->object())) grip = window.center();
    } else if (!target.getAbove<Canvas>()) {
        grip = openGround();
    }
    // A target this close to the grip is already where dragging would bring it, so something else
    // must be in the way.
    if (!grip || distance(*grip, center) < 2 * input().dragThreshold) {
        const Object* cover = Input::objectAt(center);
        throw std::runtime_error(fmt::format("{} is covered by {}", target.path(),
                                             cover ? cover->path() : "nothing that takes taps"));
    }
    constexpr float longestDrag = 330;
    const Vec2 way = *grip - center;
    // The content follows the finger. A target 1000 to the right of the grip gives a drag of 330
    // to the left, and `tap` calls again for the rest; one 200 away is covered in a single drag.
    drag(*grip, *grip + way * std::min(1.0F, longestDrag / way.length()));
    wait(0.3);
}

void Driver::tapAt(Vec2 point) {
    send({Kind::down, point});
    send({Kind::up, point});
}

void Driver::drag(Vec2 from, Vec2 to, bool flings) {
    constexpr int moves = 8;
    send({Kind::down, from});
    for (int move = 1; move <= moves; ++move) {
        send({Kind::move, from + (to - from) * (float(move) / moves)});
    }
    // The pause lets the finger's speed die down, so that lifting it does not fling the content.
    if (!flings) step(10);
    send({Kind::up, to});
}

void Driver::pinch(Vec2 center, float factor) {
    constexpr int moves = 8;
    const auto both = [&](Kind kind, float spread) {
        // The first finger is only posted and the second is sent, so both move within the same
        // frame. The fingers start 200 apart; a factor of 2 ends at 400.
        input().post({kind, center - Vec2{100 * spread, 0}, 1});
        send({kind, center + Vec2{100 * spread, 0}, 2});
    };
    both(Kind::down, 1);
    for (int move = 1; move <= moves; ++move) {
        both(Kind::move, std::lerp(1.0F, factor, float(move) / moves));
    }
    both(Kind::up, factor);
}

void Driver::back() {
    send({Kind::backKey, {}});
}

void Driver::send(const platform::InputEvent& event) {
    input().post(event);
    step();
}

void Driver::screenshot(const std::string& file) {
    host.files.write(file, app().service<platform::PngCodec>().encode(app().captureScreen()));
}

}  // namespace support
