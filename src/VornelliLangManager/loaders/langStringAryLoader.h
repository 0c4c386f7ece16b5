#pragma once

#include <deque>
#include <span>

#include "VornelliLangManager/loaders/langStringLoader.h"

namespace Vornelli::lang {

class langStringAryLoader : public LazyLoader {
public:
    explicit langStringAryLoader(std::span<const langMeta> lines);

    /// One text for each line, in their order.
    const std::vector<std::string>& load();
    /// Acts as if the language had changed.
    void Onchange() { refresh(); }

private:
    void forget() override { loaded = false; }

    std::deque<langStringLoader> stringLoaders;
    std::vector<std::string> strings;
    bool loaded = false;
};

}  // namespace Vornelli::lang
