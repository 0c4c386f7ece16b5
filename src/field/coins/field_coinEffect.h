#pragma once

#include "core/Game.h"

namespace poyorin {

/// The glitter over the coin box when coins are paid out. It hides itself.
class field_coinEffect : public Component {
public:
    void show() {
        object().setActive(false);
        object().setActive(true);
        run(after(2.5, [this] { object().setActive(false); }));
    }
};

}  // namespace poyorin
