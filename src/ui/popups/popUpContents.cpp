/*
 * Connects a content object to its frame and fills in the parts that all pop-ups have.
 */
#include "ui/popups/popUpContents.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/popups/popUp.h"

namespace poyorin {

void popUpContents::onCreate() {
    // The button hides the frame directly, so listeners on `closePopUpEvent` hear of `closePopUp`
    // and the back key but not of this button.
    if (btn) btn->onClick.add(popUp.get(), &popUp::hidePopUp);
    closePopUpEvent.add(popUp.get(), &popUp::hidePopUp);
}

void popUpContents::showContents() {
    popUp->show();
}

void popUpContents::describe(std::string name, std::string description, SpriteRef picture) {
    nameTxt->text = std::move(name);
    discTxt->text = std::move(description);
    sprite->sprite = std::move(picture);
}

}  // namespace poyorin
