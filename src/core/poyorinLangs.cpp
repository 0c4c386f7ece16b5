/*
 * Looks up lines of the text table by id: the first load of an id builds its loader in state held
 * by the application, and later loads reuse it.
 */
#include "core/poyorinLangs.h"

#include <map>

#include "VornelliLangManager/loaders/langStringLoader.h"

namespace poyorin::poyorinLangs {
namespace {

struct Loaders {
    std::map<int, Vornelli::lang::langStringLoader> byId;
};

}  // namespace

std::string coinsText(long long amount) {
    return engine::withThousands(amount) + COINS.load();
}

std::string Key::load() const {
    auto& loaders = engine::app().state<Loaders>().byId;
    return loaders.try_emplace(id, Vornelli::lang::langMeta{id}).first->second.load();
}

}  // namespace poyorin::poyorinLangs
