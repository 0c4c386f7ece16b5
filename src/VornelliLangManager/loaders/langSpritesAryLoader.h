#pragma once

#include "VornelliLangManager/loaders/LazyLoader.h"

namespace Vornelli::lang {

/// Swaps the sprites of its owner's list for the current language's of the same names.
class langSpritesAryLoader : public LazyLoader {
public:
    /// The list is changed in place and must outlive the loader.
    explicit langSpritesAryLoader(std::vector<SpriteRef>& list) : sprites(list) { subscribe(); }

    const std::vector<SpriteRef>& load();

private:
    void forget() override { loaded = false; }

    std::vector<SpriteRef>& sprites;
    bool loaded = false;
};

}  // namespace Vornelli::lang
