/*
 * Follows the toy that is being placed by polling the item manager each frame; a negative id means
 * that there is none. The banner's active state doubles as the memory of the previous frame.
 */
#include "ui/store/PlacingHint.h"

#include "core/data/dataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "field/toys/field_itemManager.h"
#include "ui/store/Ware.h"

namespace poyorin {

void PlacingHint::onCreate() {
    cancelBtn->onClick.add(this, &PlacingHint::Close);
}

void PlacingHint::onUpdate() {
    const int toyID = itemManager->itemID();
    const bool isPlacing = toyID >= 0;
    if (isPlacing) {
        toyPicture->sprite = Ware{contentsType::item, toyID}.icon();
        message->text = lineFor(toyID).load();
    }
    // Only a change goes further, so the hint joins the back-key stack once per placing and not
    // once per frame.
    if (isPlacing == banner->isActiveSelf()) return;
    banner->setActive(isPlacing);
    if (isPlacing) {
        AndroidBackBtn::Add(this);
    } else {
        AndroidBackBtn::Remove(this);
    }
}

// Leaves the banner alone; `onUpdate` takes it down once the manager's id turns negative.
void PlacingHint::Close() {
    itemManager->clickStoreBtnEvent();
}

const poyorinLangs::Key& PlacingHint::lineFor(int toyID) const {
    const dataManager& data = *dataManager::instance;
    if (data.itemState->row(toyID).inOrOut == ToyRow::indoor) return indoorLine;
    return data.saveObj.moveAndZoom == 0 ? needsMeadowLine : outdoorLine;
}

}  // namespace poyorin
