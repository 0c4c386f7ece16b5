/*
 * Wires four target buttons to one event and blocks the dialog while a share is under way.
 */
#include "social/shareChooseBox.h"

#include "engine/widgets/Button.h"

namespace poyorin {

void shareChooseBox::onCreate() {
    loadingIndicator->setActive(false);
    object().keepAcrossScenes();
    // The button's index is cast to shareType, so targetBtns must keep the order of that enum.
    for (std::size_t type = 0; type < targetBtns.size(); ++type) {
        targetBtns[type]->onClick.add(this, [this, type] { clickEvent(shareType(type)); });
    }
    closeBtn->onClick.add(this, &shareChooseBox::close);
}

void shareChooseBox::nowLoading(bool isStart) {
    isLoading_ = isStart;
    for (const Ref<Button>& button : targetBtns) button->interactable = !isStart;
    loadingIndicator->setActive(isStart);
}

void shareChooseBox::close() {
    // The box stays until nowLoading(false) releases it or its owner destroys the object.
    if (isLoading_) return;
    for (const Ref<Button>& button : targetBtns) button->onClick.clear();
    closeBtn->onClick.clear();
    clickEvent.clear();
    object().destroy();
}

}  // namespace poyorin
