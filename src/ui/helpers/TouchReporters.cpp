/*
 * Turns drags and presses into one shared flag in the game manager, and does nothing while there
 * is no manager.
 */
#include "ui/helpers/TouchReporters.h"

#include "core/gameManager.h"

namespace poyorin {
namespace {

void report(bool isTouched) {
    if (gameManager::instance) gameManager::instance->isShowUI = isTouched;
}

}  // namespace

void scrollRectCheckDrug::onDragBegin() {
    report(true);
}

void scrollRectCheckDrug::onDrag(Vec2 /*delta*/) {
    // Repeated on each move, because the end of another touch may have cleared the shared flag.
    report(true);
}

void scrollRectCheckDrug::onDragEnd() {
    report(false);
}

void uiTauchDelegate::onPointerDown() {
    report(true);
}

void uiTauchDelegate::onPointerUp() {
    report(false);
}

}  // namespace poyorin
