/*
 * Builds the test scene on two canvases. One holds `testFlightDirection`, which gets its review
 * URL and end level from the scene's JSON data; the other holds `testFlight` with its three pages.
 * Pages are created hidden, and showing them or reacting to their buttons is left to those
 * components, which receive references to what is built here.
 */
#include "core/startup/testFlight.h"
#include "core/startup/testFlightDirection.h"
#include "engine/assets/Json.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/Startup.h"

namespace poyorin {
namespace {

/// A page's text is the line after its title.
enum Line {
    // Titles step by two because the number between belongs to the page's text; a new page needs
    // such a pair.
    openingTitle = 520,
    cautionTitle = 522,
    endingTitle = 524,
    // From here on the lines stand alone, without a text to follow: `feedbackLine` is 527.
    tapLine = 526,
    feedbackLine
};

struct TestSettings {
    std::string reviewURL;
    int endTestLevel = 0;
};

READ_JSON_FIELDS(TestSettings, reviewURL, endTestLevel)

Object& addPage(Object& canvas, std::string name, Line title) {
    Object& page = canvas.addChild(std::move(name)).sized(screenSize).hidden();
    Object& window = kit::window(page, {860, 340}).at(0, 70);
    kit::line(kit::titlePlate(window, 380), title);
    // Adding 1 turns the enumerator into a plain line number: 520 for the opening title gives 521
    // for its text.
    kit::line(kit::label(window, "text", {780, 160}, 28), title + 1).object().at(0, 30);
    return page;
}

/// A page that a tap anywhere turns.
Button& addTapPage(Object& canvas, std::string name, Line title) {
    Object& page = addPage(canvas, std::move(name), title);
    Text& hint = kit::line(kit::label(*page.find("window"), "hint", {600, 48}, 24), tapLine);
    hint.color = kit::softCocoa;
    hint.object().at(0, -104);
    // The button sits on the page, which `addPage` makes as large as the screen, and not on the
    // window, so a tap beside the window counts too.
    auto& button = page.add<Button>();
    button.pressedScale = 0.98F;
    return button;
}

Button& addFeedbackButton(Object& parent, Vec2 size, int fontSize) {
    Button& button = kit::button(parent, "feedback", kit::Tone::green, size, fontSize);
    kit::line(*button.object().getBelow<Text>(), feedbackLine);
    return button;
}

void buildDirector(Object& scene) {
    const auto settings = assets().requiredData<TestSettings>("scenes/testFlight");
    Object& canvas = kit::canvas(scene, "testDirector", kit::Layer::hud);
    auto& director = canvas.add<testFlightDirection>();
    director.reviewURL = settings->reviewURL;
    director.endTestLevel = settings->endTestLevel;
    director.reviewBtn = addFeedbackButton(canvas, {210, 60}, 22);
    director.reviewBtn->object().docked(anchor::topLeft).at(164, -14);
}

}  // namespace

void buildTestFlightScene(Object& scene) {
    buildDirector(scene);

    Object& canvas = kit::canvas(scene, "testPages", kit::Layer::panels);
    kit::picture(canvas, "backdrop", "loading/backdrop");
    auto& pages = canvas.add<testFlight>();
    pages.opening = addTapPage(canvas, "opening", openingTitle);
    pages.coution = addTapPage(canvas, "caution", cautionTitle);
    // Made with `addPage`, so unlike the other two it does not turn at a tap; its control is the
    // feedback button inside the window.
    pages.ending = addPage(canvas, "ending", endingTitle);
    pages.reviewBtn = addFeedbackButton(*pages.ending->find("window"), {320, 76}, 28);
    pages.reviewBtn->object().at(0, -100);
}

}  // namespace poyorin
