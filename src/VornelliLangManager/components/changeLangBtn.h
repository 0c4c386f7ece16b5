#pragma once

#include "VornelliLangManager/Library.h"

namespace Vornelli::lang {

class langageDropDown;

/// Makes the `Button` of its object confirm the language that a drop-down shows.
class changeLangBtn : public Component {
public:
    Ref<langageDropDown> dropDown;

private:
    void onCreate() override;
};

}  // namespace Vornelli::lang
