#pragma once

#include "engine/widgets/Text.h"

namespace engine {

/// Shows the chosen one of several options; a tap on the `Button` of its object lists them all.
class Dropdown : public Component {
public:
    /// Raised when the player or `setValue` chooses another option.
    Event<int> onValueChanged;
    Ref<Text> caption;
    /// Hidden until the drop-down is opened. A `Button` on it closes it again.
    Ref<Object> list;
    /// Where the rows go, somewhere in `list`.
    Ref<Object> rows;
    /// Builds a row with a `Button`, a `Text` below it and, optionally, a child named "chosen".
    Template row;

    void setOptions(std::vector<std::string> options);
    const std::vector<std::string>& options() const { return options_; }
    int value() const { return value_; }
    void setValue(int index);

private:
    void onCreate() override;
    void onDisable() override { list->setActive(false); }
    void open();
    void refreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace engine
