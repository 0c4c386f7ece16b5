#include "scenes/standins/AdCard.h"

#include "scenes/kit/Kit.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {
namespace {

// The values count up from 500, so watchLine is 501 and breakLine 502. They are ids of translated
// lines, and inserting one in the middle shifts those after it.
enum Line { standInLine = 500, watchLine, breakLine };

// The width also sets the time bar and the hint, so the three stay flush.
constexpr Vec2 filmSize{720, 340};

class AdCard : public Component, public IAndroidBackBtn {
public:
    std::function<void(bool)> onClosed;

    void Close() override { finish(false); }

    // The first call wins: a second one, say from the bar filling up after a click on close, finds
    // the object destroyed and returns, so onClosed runs once. It is called without a check, and
    // an empty function would throw std::bad_function_call.
    void finish(bool isWatched) {
        if (object().isDestroyed()) return;
        AndroidBackBtn::Remove(this);
        object().destroy();
        onClosed(isWatched);
    }

private:
    void onStart() override { AndroidBackBtn::Add(this); }
};

/// An ad may be destroyed from any thread, so its banner has to look for itself.
class AdBanner : public Component {
public:
    explicit AdBanner(std::shared_ptr<const platform::Ad> ad) : ad_(std::move(ad)) {}

private:
    void onUpdate() override {
        // The shared pointer keeps the ad readable for as long as the banner lives, even if its
        // owner has let go of it.
        if (ad_->isDestroyed()) object().destroy();
    }

    std::shared_ptr<const platform::Ad> ad_;
};

Object& showOverEverything(const Template& build) {
    Object& root = instantiate([&build](Object& canvas) {
        makeCanvas(canvas, int(kit::Layer::system));
        build(canvas);
    });
    // A change of scene would otherwise take the card away without finish, and onClosed would not
    // be heard.
    root.keepAcrossScenes();
    return root;
}

void addDancer(Object& film, const std::string& sprite, float x, float beat) {
    Object& dancer = kit::picture(film, "dancer", sprite).object();
    // With the pivot at the feet, the squash stretches the dancer upwards and leaves the feet on
    // the floor.
    dancer.frame.pivot = anchor::bottom;
    dancer.at(x, -140);
    // One hop lasts a beat: up by 28 in the first half and down again in the second. Both tracks
    // end on their first value, so the loop has no seam.
    dancer.add<Animator>()
        .onShown()
        .moveY(dancer, {{0, -140}, {beat / 2, -112, Ease::out}, {beat, -140, Ease::in}})
        .squash(dancer, {{0, 1.1F}, {beat / 3, 0.95F}, {beat, 1.1F, Ease::in}})
        .looping();
}

void addFilm(Object& window) {
    Object& film = kit::picture(window, "film", "other/adCard/stage").object();
    film.sized(filmSize).at(0, 36);
    addDancer(film, "other/adCard/chef", -190, 0.5F);
    addDancer(film, "other/adCard/ribbon", 190, 0.5F);
    // At 0.6 against 0.5 seconds, this dancer meets the other two on the floor again every 3
    // seconds.
    addDancer(film, "other/adCard/poyorin", 0, 0.6F);
}

/// The bar is the video's clock: when it is full, the video is over.
void addTimeBar(Object& window, float length, Action atEnd) {
    constexpr float shortest = 26;
    constexpr float inset = 4;
    Object& track = kit::box(window, "time", "barTrack", {filmSize.x, 34}).object().at(0, -164);
    Object& fill = kit::box(track, "fill", "barFill", {shortest, 26}).object();
    fill.docked(anchor::left).at(inset, 0);
    // The width grows evenly from 26 to 720 - 2 * 4 = 712. For a length of 4 seconds it is 369
    // after 2, and atEnd runs when it is full.
    track.add<Animator>()
        .onShown()
        .track([bar = Ref<Object>(fill)](float width) { bar->frame.size.x = width; },
               {{0, shortest}, {length, filmSize.x - 2 * inset, Ease::linear}})
        .atEnd(std::move(atEnd));
}

}  // namespace

void showAdCard(platform::AdFormat format, std::function<void(bool)> onClosed) {
    constexpr float videoSeconds = 4;
    constexpr float interstitialSeconds = 2;
    // Formats other than rewarded get the shorter time and the other hint.
    const bool isVideo = format == platform::AdFormat::rewarded;
    showOverEverything([&](Object& root) {
        root.name = "adCard";
        auto& card = root.add<AdCard>();
        // The callback is moved out of the parameter, so this builder is good for a single run.
        card.onClosed = std::move(onClosed);

        Object& backdrop = kit::modal(root, "backdrop");
        backdrop.get<Fill>()->color = kit::shade.withAlpha(0.92F);
        Object& window = kit::window(backdrop, {800, 520});
        addFilm(window);
        addTimeBar(window, isVideo ? videoSeconds : interstitialSeconds,
                   [self = Ref<AdCard>(card)] { self->finish(true); });
        Text& hint = kit::label(window, "hint", {filmSize.x, 48}, 24);
        kit::line(hint, isVideo ? watchLine : breakLine).object().at(0, -212);
        kit::line(kit::titlePlate(window, 380), standInLine);
        kit::closeButton(window).onClick.add(&card, &AdCard::Close);
    });
}

Object& showAdBanner(std::shared_ptr<const platform::Ad> ad) {
    return showOverEverything([&ad](Object& root) {
        root.name = "adBanner";
        Object& strip = kit::box(root, "strip", "card", {480, 76}).object();
        // Any position but top puts the strip at the bottom.
        strip.docked(ad->unit.position == platform::BannerPosition::top ? anchor::top
                                                                        : anchor::bottom);
        kit::line(kit::label(strip, "label", {440, 56}), standInLine).object().at(0, kit::lip);
        root.add<AdBanner>(ad);
    });
}

}  // namespace poyorin
