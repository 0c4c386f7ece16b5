/*
 * Forwards a button's click to the drop-down, reading `dropDown` at the click and not at creation.
 */
#include "VornelliLangManager/components/changeLangBtn.h"

#include "VornelliLangManager/components/langageDropDown.h"
#include "engine/widgets/Button.h"

namespace Vornelli::lang {

void changeLangBtn::onCreate() {
    object().get<Button>()->onClick.add(this, [this] { dropDown->ChangeLang(); });
}

}  // namespace Vornelli::lang
