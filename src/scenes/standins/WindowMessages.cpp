/*
 * Shows toasts as a plate that fades and destroys itself, and alerts as a window with one button.
 * An alert's answer travels back by name: closing the window calls `NativeMessageAdapter::receive`
 * with the object and method names that came with the request.
 */
#include "scenes/standins/WindowMessages.h"

#include "scenes/kit/Kit.h"
#include "scenes/social/SocialLines.h"
#include "scenes/standins/SystemWindow.h"
#include "social/NativeMessageAdapter.h"

namespace poyorin {
namespace {

constexpr const char* toastTag = "toast";

/// Long enough to read, also for the path of a file.
float readingTime(const std::string& message) {
    // Fourteen bytes a second, held between 3 and 9 seconds: 70 bytes stay for 5 seconds. `size`
    // counts bytes, so Japanese text in UTF-8 gets about three times the time per character.
    return std::clamp(float(message.size()) / 14, 3.0F, 9.0F);
}

void buildToast(Object& root, const std::string& message) {
    root.name = toastTag;
    makeCanvas(root.tagged(toastTag), int(kit::Layer::system));
    Object& plate = kit::picture(root, "plate", "ui/toast").object();
    Text& text = kit::label(plate, "message", {900, 140}, 24);
    text.text = message;
    text.color = kit::white;
    // Clear of the menu bar and the badges on its buttons.
    plate.docked(anchor::bottom).at(0, 128).sized(text.preferredSize() + Vec2{64, 32});

    const float time = readingTime(message);
    plate.add<CanvasGroup>();
    plate.add<Animator>()
        .onShown()
        .fade(plate, {{0, 0}, {0.2F, 1}, {time, 1}, {time + 0.4F, 0}})
        .atEnd([toast = Ref<Object>(root)] { toast->destroy(); });
}

}  // namespace

// Both still call the bridge, which puts the message in the log.

void WindowMessages::showToast(const std::string& message) {
    MessagePlugin::showToast(message);
    // A new toast replaces the one still showing, which is found by the tag that `buildToast`
    // sets.
    if (Object* previous = findWithTag(toastTag)) previous->destroy();
    instantiate([&](Object& root) { buildToast(root, message); }).keepAcrossScenes();
}

void WindowMessages::showAlert(const std::string& message, const std::string& objectName,
                               const std::string& methodName) {
    MessagePlugin::showAlert(message, objectName, methodName);
    // Copies both names, because the answer comes after this call and its references have ended.
    const auto answer = [objectName, methodName] {
        NativeMessageAdapter::receive(objectName, methodName);
    };
    SystemWindow::open("alert", {680, 290}, answer, [&](SystemWindow& window, Object& card) {
        Text& text = kit::label(card, "message", {600, 140}, 28);
        text.text = message;
        text.object().at(0, 50);
        Button& ok = kit::button(card, "ok", kit::Tone::green, {260, 80});
        kit::line(*ok.object().at(0, -70).getBelow<Text>(), socialLine::ok);
        // Takes the same way out as the back key, so either one answers the caller.
        ok.onClick.add(&window, &SystemWindow::Close);
    });
}

}  // namespace poyorin
