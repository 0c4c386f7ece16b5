/*
 * Keeps the option strings and the index of the chosen one, and builds the rows anew whenever the
 * list opens, so changed options show at the next opening. A tap on a row hides the list and goes
 * through `setValue`, which raises the event, whereas `setOptions` returns to the first option
 * silently.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Button.h"

namespace engine {

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = 0;
    refreshCaption();
}

void Dropdown::setValue(int index) {
    // The current index, or one outside the list, is ignored without an event.
    if (index == value_ || index < 0 || index >= int(options_.size())) return;
    value_ = index;
    refreshCaption();
    onValueChanged(value_);
}

void Dropdown::onCreate() {
    list->setActive(false);
    object().get<Button>()->onClick.add(this, &Dropdown::open);
    if (auto* outside = list->get<Button>()) {
        outside->onClick.add(this, [this] { list->setActive(false); });
    }
}

void Dropdown::open() {
    for (const auto& old : rows->children()) old->destroy();
    for (int index = 0; index < int(options_.size()); ++index) {
        Object& entry = instantiate(row, rows.get());
        entry.name = fmt::format("option{}", index);
        entry.getBelow<Text>()->text = options_[std::size_t(index)];
        if (Object* mark = entry.find("chosen")) mark->setActive(index == value_);
        entry.get<Button>()->onClick.add(this, [this, index] {
            list->setActive(false);
            setValue(index);
        });
    }
    list->setActive(true);
}

void Dropdown::refreshCaption() {
    // With no options `value_` is still 0, which must not be used as an index.
    caption->text = options_.empty() ? "" : options_[std::size_t(value_)];
}

}  // namespace engine
