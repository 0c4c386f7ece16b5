/*
 * Holds the application's current language and spreads each change to the registered components.
 * The shared state lives in one `Statics` per application, and the first call that needs the
 * loader creates the persistent manager object. A switch enters through the controller from
 * `changer` and reaches `changeLanguage`, which updates the loader, then the texts, then the
 * sprites, and raises the event last.
 */
#include "VornelliLangManager/VornelliLangManager.h"

#include <algorithm>

#include "VornelliLangManager/langChangeController.h"
#include "VornelliLangManager/languageLoader.h"

namespace Vornelli::lang {
namespace {

struct Statics {
    Ref<languageLoader> loader;
    std::unique_ptr<langChangeController> changer;
    std::vector<SystemLanguage> allLangs;
    std::vector<Ref<IAutolangTxtLoader>> texts;
    std::vector<Ref<IAutolangSpriteLoader>> sprites;
    Event<const langArgs&> changed;
};

Statics& statics() {
    return app().state<Statics>();
}

/// False when the component is listed already.
template <class T>
bool enlist(std::vector<Ref<T>>& list, T& component) {
    const Ref<T> entry = component;
    if (std::ranges::find(list, entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

}  // namespace

SystemLanguage VornelliLangManager::language() {
    return loader().language;
}

int VornelliLangManager::languageIdx() {
    return loader().languageIdx;
}

const langSetting& VornelliLangManager::langageSetting() {
    return loader().langageSetting;
}

const std::vector<SystemLanguage>& VornelliLangManager::allLangs() {
    auto& all = statics().allLangs;
    if (!all.empty()) return all;
    for (const auto& path : assets().dataPaths(langGrobalSetting::RESOUCES_SETTING_DIR)) {
        // A setting that does not load is passed over; finding none at all is fatal, so callers
        // get at least one language.
        if (const auto setting = assets().data<langSetting>(path)) all.push_back(setting->lang);
    }
    if (all.empty()) {
        throw FatalError(
            fmt::format("There is no language in {}", langGrobalSetting::RESOUCES_SETTING_DIR));
    }
    return all;
}

langChangeController& VornelliLangManager::changer() {
    auto& shared = statics().changer;
    // The picks that the controller hands out capture its address, so it is made once and kept in
    // place behind a pointer.
    if (!shared) shared = std::make_unique<langChangeController>(changeLanguage);
    return *shared;
}

std::optional<std::string> VornelliLangManager::getTxt(langMeta meta) {
    return loader().getTxt(meta);
}

SpriteRef VornelliLangManager::getSprite(const std::string& name) {
    return loader().getSprite(name);
}

void VornelliLangManager::setLoader(IAutolangTxtLoader& component) {
    // A component that is listed already is not handed its value again.
    if (enlist(statics().texts, component)) loader().ChangeTxtLoader(component);
}

void VornelliLangManager::setLoader(IAutolangSpriteLoader& component) {
    if (enlist(statics().sprites, component)) loader().ChangeSpriteSpriteLoader(component);
}

void VornelliLangManager::removeLoader(IAutolangTxtLoader& component) {
    std::erase(statics().texts, Ref<IAutolangTxtLoader>(component));
}

void VornelliLangManager::removeLoader(IAutolangSpriteLoader& component) {
    std::erase(statics().sprites, Ref<IAutolangSpriteLoader>(component));
}

Event<const langArgs&>& VornelliLangManager::OnChangeLangage() {
    return statics().changed;
}

languageLoader& VornelliLangManager::loader() {
    if (!instance) {
        Object& object = newPersistentObject("VornelliLangManager");
        instance = object.add<VornelliLangManager>();
        object.add<languageLoader>();
    }
    auto& current = statics().loader;
    if (!current) {
        // Stored before `Initarize` runs, so a nested call to `loader` gets this one instead of
        // initialising again.
        current = instance->object().get<languageLoader>();
        current->Initarize();
    }
    return *current;
}

void VornelliLangManager::changeLanguage(const langChangeObject& pick) {
    languageLoader& current = loader();
    // A pick that the loader turns down reaches no component and raises no event.
    if (!current.changeLanguage(pick)) return;

    // Over copies, as a component may enable or disable others when it gets its value.
    for (const auto& text : std::vector(statics().texts)) {
        // A component removed during the pass is still in the copy and gets its value; only null
        // entries are skipped.
        if (text) current.ChangeTxtLoader(*text);
    }
    for (const auto& sprite : std::vector(statics().sprites)) {
        if (sprite) current.ChangeSpriteSpriteLoader(*sprite);
    }
    OnChangeLangage()({current.language, current.languageIdx});
}

void VornelliLangManager::onCreate() {
    claimInstance(instance, *this);
}

void VornelliLangManager::onDestroy() {
    // Only the claimed instance clears the state; destroying a second manager must not wipe the
    // live one's registrations.
    if (instance.get() == this) statics() = {};
}

}  // namespace Vornelli::lang
