#pragma once

#include "VornelliLangManager/VornelliLangManager.h"
#include "VornelliLangManager/langChangeController.h"

namespace Vornelli::lang {

/// Lists the languages in the `Dropdown` of its object. Choosing one only highlights it.
class langageDropDown : public Component {
public:
    /// Switches to the highlighted language.
    void ChangeLang();

private:
    void onStart() override;
    void valueChange(int index) { chooseIdx = index; }
    void changeLangEvent(const langArgs& args);

    Ref<Dropdown> dropDown;
    int chooseIdx = 0;
    std::vector<langChangeObject> langs;
};

}  // namespace Vornelli::lang
