/*
 * Builds the moving and hanging ornaments that the reward screens share. The looping ones are
 * clips that start when their object is shown, while a burst plays once and destroys its own
 * pieces. Confetti takes its path, speed and colour from the number of the piece, so a shower has
 * the same pattern each time.
 */
#include "scenes/rewards/Festive.h"

#include <array>
#include <numbers>

namespace poyorin::kit {
namespace {

constexpr std::array pastels{Color::hex(0xf7968a), honey, leaf, Color::hex(0x8fcbea),
                             Color::hex(0xc9aef0)};

/// Spreads pieces evenly but irregularly from 0 to 1, without using up the game's random numbers.
float scatter(int piece, float stride) {
    // Keeps the fraction of the product: piece 3 with a stride of 0.618 gives 1.854, so 0.854.
    // Different strides give one piece several values that do not go together.
    return std::fmod(float(piece) * stride, 1.0F);
}

Object& confetti(Object& parent, int piece) {
    Image& paper = picture(parent, "confetti", "ui/confetti");
    paper.color = pastels.at(std::size_t(piece) % pastels.size());
    return paper.object();
}

void fall(Object& paper, int piece) {
    const float x = (scatter(piece, 0.618F) - 0.5F) * screenSize.x;
    const float headStart = scatter(piece, 0.755F);
    const auto place = [paper = Ref<Object>(paper), x, headStart](float progress) {
        // Runs from 0 at the top to 1 at the bottom, 20 beyond the screen at either end, so the
        // jump back up is out of sight. The head start spreads the pieces over the height from the
        // first frame. Progress 0 and 1 give the same place, so the loop has no seam.
        const float way = std::fmod(progress + headStart, 1.0F);
        const float swing = 20 * (way + headStart);
        paper->at(x + 26 * std::sin(swing), (0.5F - way) * (screenSize.y + 40));
        paper->rotation = 45 * swing;
        paper->scale.x = std::cos(1.5F * swing);
    };
    // From 4 up to 7 seconds: piece 3 has 3 * 0.57 = 1.71, so 0.71, and takes 6.13.
    const float duration = 4 + 3 * scatter(piece, 0.57F);
    paper.add<Animator>().onShown().track(place, {{0, 0}, {duration, 1, Ease::linear}}).looping();
}

}  // namespace

Object& sunburst(Object& parent, float diameter) {
    Object& rays = picture(parent, "rays", "ui/rays").object().sized(diameter, diameter);
    // A whole turn at an even speed, so the loop closes without a jerk.
    rays.add<Animator>().onShown().rotate(rays, {{0, 0}, {30, -360, Ease::linear}}).looping();
    return rays;
}

void confettiRain(Object& parent) {
    Object& rain = parent.addChild("rain");
    for (int piece = 0; piece < 48; ++piece) fall(confetti(rain, piece), piece);
}

void burst(Object& parent) {
    constexpr int pieces = 16;
    constexpr float duration = 0.7F;
    const auto build = [](Object& cloud) {
        cloud.add<CanvasGroup>();
        Clip& clip = cloud.add<Animator>().onShown();
        for (int piece = 0; piece < pieces; ++piece) {
            Object& bit = piece % 2 == 0 ? picture(cloud, "sparkle", "ui/sparkle").object()
                                         : confetti(cloud, piece);
            // Sixteen pieces leave 22.5 degrees apart. They fly from 70 to just under 140 far, and
            // those that go farther also spin more.
            const float angle = 2 * std::numbers::pi_v<float> * float(piece) / pieces;
            const float reach = 70 + 70 * scatter(piece, 0.618F);
            clip.moveX(bit, {{0, 0}, {duration, reach * std::cos(angle), Ease::out}})
                .moveY(bit, {{0, 0}, {duration, reach * std::sin(angle), Ease::out}})
                .rotate(bit, {{0, 0}, {duration, 2 * reach, Ease::out}});
        }
        // Everything stays opaque for 0.35 seconds and then fades as one group. The clip belongs
        // to the cloud, so the captured reference still holds when the end destroys it.
        clip.fade(cloud, {{duration / 2, 1}, {duration, 0}}).atEnd([&cloud] { cloud.destroy(); });
    };
    instantiate(build, &parent);
}

void hops(Object& object, float height, float period) {
    // Read once, so the object has to be in place before the call. With a period of 0.8 it
    // squashes until 0.22, leaves the ground at 0.3, peaks at 0.55 and lands at 0.8; a period
    // under 0.5 would put the first key before 0.
    const float ground = object.localPosition.y;
    object.add<Animator>()
        .onShown()
        .moveY(object, {{period - 0.5F, ground},
                        {period - 0.25F, ground + height, Ease::out},
                        {period, ground, Ease::in}})
        .squash(object, {{0, 1}, {0.08F, 1.06F}, {0.22F, 1}})
        .looping();
}

Text& ribbon(Object& parent, Vec2 position) {
    Object& banner = picture(parent, "ribbon", "festive/ribbon").object().at(position);
    Text& text = outlined(label(banner, "label", {560, 76}, 44));
    text.object().at(0, 7);
    // The banner is the label's parent, which is how a caller can get hold of it.
    return text;
}

void bunting(Object& window) {
    Object& flags = picture(window, "bunting", "festive/bunting").object();
    flags.docked(anchor::top).at(0, -2).moveToBack();
}

Tally tally(Object& window, const std::string& icon) {
    Object& pill = box(window, "tally", "pill", {184, 60}).object();
    pill.anchored(anchor::topLeft).at(124, -4);
    picture(pill, "icon", "ui/icon/" + icon).object().sized(38, 38).at(-56, lip);
    const auto part = [&pill](const char* name, float x, float width) -> Text& {
        Text& text = label(pill, name, {width, 40}, 26);
        text.wraps = false;
        text.object().at(x, lip);
        return text;
    };
    // The fields meet without overlapping: the count ends at 12, the slash fills 12 to 32 and the
    // total starts there.
    part("slash", 22, 20).text = "/";
    return {part("count", -8, 40), part("total", 52, 40)};
}

}  // namespace poyorin::kit
