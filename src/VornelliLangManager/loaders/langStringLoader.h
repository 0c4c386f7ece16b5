#pragma once

#include "VornelliLangManager/loaders/LazyLoader.h"

namespace Vornelli::lang {

class langStringLoader : public LazyLoader {
public:
    explicit langStringLoader(langMeta line) : meta(line) { subscribe(); }

    /// Empty when the table lacks the line.
    std::string load();

private:
    void forget() override { txt = ""; }

    langMeta meta;
    /// Empty until it is fetched; without a value when the line is missing.
    std::optional<std::string> txt = "";
};

}  // namespace Vornelli::lang
