#pragma once

#include "core/Game.h"

namespace poyorin {

class field_setFood;

/// Puts out all six tables, whatever the save says.
class test_reaChara : public Component {
private:
    void onStart() override;

    Ref<field_setFood> setFood;
};

}  // namespace poyorin
