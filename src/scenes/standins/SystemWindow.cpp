/*
 * Puts a window on the system layer on an object that outlives scenes, and runs its callback when
 * it is closed.
 */
#include "scenes/standins/SystemWindow.h"

#include "scenes/kit/Kit.h"

namespace poyorin {

void SystemWindow::open(std::string name, Vec2 size, Action onDismissed,
                        const std::function<void(SystemWindow&, Object& card)>& fill) {
    instantiate([&](Object& root) {
        root.name = std::move(name);
        makeCanvas(root, int(kit::Layer::system));
        auto& window = root.add<SystemWindow>();
        // Set before `fill` runs, so whatever `fill` wires to `Close` finds the callback in place.
        window.onDismissed_ = std::move(onDismissed);
        fill(window, kit::window(kit::modal(root, "backdrop"), size));
    }).keepAcrossScenes();
}

void SystemWindow::Close() {
    remove();
    onDismissed_();
}

}  // namespace poyorin
