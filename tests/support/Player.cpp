/*
 * Starts the real game, from a prepared save if wanted, and checks the field's rules after every
 * frame. `startWith` writes the save in a short launch of its own, ends that and starts the game
 * on the same host, where the files remain. `saved` and `savedClocks` give the running game's own
 * data, so they need a started game.
 */
#include "support/Player.h"

#include "core/data/SaveRepair.h"
#include "core/data/dataManager.h"
#include "core/save/SaveStore.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "scenes/Install.h"
#include "support/FieldInvariants.h"

namespace support {

const std::map<std::string, std::string>& localesByLanguage() {
    static const std::map<std::string, std::string> locales{
        {"English", "en_US"},           {"Japanese", "ja_JP"},           {"Korean", "ko_KR"},
        {"ChineseSimplified", "zh_CN"}, {"ChineseTraditional", "zh_TW"}, {"Thai", "th_TH"}};
    return locales;
}

void tutorialFinished(poyorin::saveData& save) {
    // The defaults come first, since the lines below override some of them.
    poyorin::applyFirstRunDefaults(save);
    save.hasTutorial = false;
    save.finishFirstStory = true;
    save.hasStory[0] = false;
    save.hasChara[0] = false;
    save.hasCharaField[0] = 13;
    save.hasItem[0] = false;
    save.itemSituation[0] = poyorin::itemSituation::SALE;
}

void Player::start(const std::string& scene) {
    // The name is captured by value because the driver keeps this function for `restart`.
    launch([scene] {
        poyorin::installGame();
        engine::app().scenes().load(scene.empty() ? poyorin::firstSceneName() : scene);
    });
}

void Player::startWith(const SaveEdit& edit, const poyorin::systemData& clocks) {
    writeSave(edit, clocks);
    start("fieldSean");
}

void Player::writeSave(const SaveEdit& edit, const poyorin::systemData& clocks) {
    launch([&] {
        poyorin::saveData save;
        tutorialFinished(save);
        // The edit runs last, so it can override anything set above; an empty one is skipped.
        if (edit) edit(save);
        poyorin::SaveStore store(host.files, host.clock, host.device.details);
        store.save(save);
        store.save(clocks);
        // Or the game would take the save for one of an earlier release.
        engine::keyValueStore().setString("app_version", host.device.details.version);
        engine::keyValueStore().save();
    });
    // Ends without a pause, so nothing is saved after these files. The function kept by `launch`
    // refers to this call's arguments, so `start` must replace it before any `restart`.
    kill();
}

void Player::checkFrame() {
    auto broken = brokenInvariants();
    // What stays broken is reported once.
    for (const std::string& rule : broken) {
        if (std::ranges::count(broken_, rule) == 0) engine::logError("Broken invariant: {}", rule);
    }
    // Only the last frame's rules are kept, so a rule that recovers and breaks again is logged
    // again.
    broken_ = std::move(broken);
}

poyorin::saveData& Player::saved() {
    return poyorin::dataManager::instance->saveObj;
}

poyorin::systemData& Player::savedClocks() {
    return poyorin::dataManager::instance->systemSaveObj;
}

}  // namespace support
