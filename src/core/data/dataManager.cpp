#include "core/data/dataManager.h"

#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "core/data/SaveRepair.h"
#include "core/data/updateManager.h"
#include "core/poyorinLangs.h"
#include "core/save/SaveStore.h"
#include "engine/assets/KeyValueStore.h"
#include "ui/dialog/announce.h"

namespace poyorin {
namespace {

using Vornelli::lang::langResoucesLoader;

constexpr const char* versionNamePrfx = "app_version";
constexpr double autoSaveInterval = 33;
constexpr const char* progressRecord = "saveData";
constexpr const char* clocksRecord = "systemData";

constexpr poyorinLangs::Key saveRestored{200};
constexpr poyorinLangs::Key saveLost{201};

template <class T>
void follow(langResoucesLoader<T>& loader, std::shared_ptr<const T>& table, contentsType kind) {
    loader.OnChangeLanguage([&loader, &table, kind] {
        // A language that lacks the table keeps that of the language before.
        if (auto loaded = loader.load()) table = std::move(loaded);
        if (table) return;
        const std::string path = Vornelli::lang::SystemLanguageEx::getResoucesPath(
            Vornelli::lang::VornelliLangManager::language(), dataManager::resoucePath(kind));
        throw FatalError(fmt::format("The table {} is missing or malformed", path));
    });
}

platform::FileError::Cause causeOf(const std::runtime_error& error) {
    const auto* fileError = dynamic_cast<const platform::FileError*>(&error);
    return fileError ? fileError->cause() : platform::FileError::Cause::other;
}

/// The game goes on without the write; the next one may well succeed. True when it is done.
bool attemptWrite(std::string_view what, const Action& write, SaveNotices& notices) {
    try {
        write();
    } catch (const std::runtime_error& error) {
        // The first failure of a spell is the news; the retries that follow it are not.
        const auto level =
            notices.isFailing(what) ? platform::LogLevel::warning : platform::LogLevel::error;
        platform::writeLog(level,
                           fmt::format("The {} could not be written: {}", what, error.what()));
        notices.failed(what, causeOf(error));
        return false;
    }
    notices.succeeded(what);
    return true;
}

}  // namespace

struct dataManager::Loaders {
    langResoucesLoader<poyorin_main> storyLoader{resoucePath(contentsType::story)};
    langResoucesLoader<status_item> itemStateLoader{resoucePath(contentsType::item)};
    langResoucesLoader<status_itemFor2> itemState2Loader{resoucePath(contentsType::item2)};
    langResoucesLoader<status_chara> charaStateLoader{resoucePath(contentsType::chara)};
    langResoucesLoader<status_food> foodStateLoader{resoucePath(contentsType::food)};
};

// The loaders subscribe here, so that the tables change language before anything that shows them.
dataManager::dataManager() : loaders_(std::make_unique<Loaders>()) {}

dataManager::~dataManager() = default;

void dataManager::save() {
    if (!store_) return;
    // The progress has the pay for the time away, which a start after a crash must not find again.
    if (!writeProgress() || (isEndingTimeAway() && isAwayUnpaid_)) return;
    // A record that could not be written goes with the next save of the other, so that the disk
    // catches up at the first chance.
    if (isEndingTimeAway() || notices_.isFailing(clocksRecord) || isClockWriteHeld_) {
        writeClocks();
    }
}

void dataManager::saveSystemData() {
    if (!store_) return;
    if (!isEndingTimeAway()) {
        const bool isProgressBehind = notices_.isFailing(progressRecord) && !writeProgress();
        // A crash must not find the flyer of a ticket beside that ticket unspent.
        if (isProgressBehind && systemSaveObj.buyAddCharaTime > 0) {
            isClockWriteHeld_ = true;
            return;
        }
        return writeClocks();
    }
    // Without its closing time on disk, the time away is over there: the pay for it goes first.
    if (isAwayUnpaid_) {
        isClockWriteHeld_ = true;
    } else {
        save();
    }
}

void dataManager::timeAwayPaid() {
    isAwayUnpaid_ = false;
    if (std::exchange(isClockWriteHeld_, false)) saveSystemData();
}

bool dataManager::isEndingTimeAway() const {
    return isClosingTimeOnDisk_ && systemSaveObj.closeAppTime.empty();
}

bool dataManager::writeProgress() {
    return attemptWrite(
        progressRecord, [this] { store_->save(saveObj); }, notices_);
}

void dataManager::writeClocks() {
    isClockWriteHeld_ = false;
    attemptWrite(
        clocksRecord,
        [this] {
            store_->save(systemSaveObj);
            isClosingTimeOnDisk_ = !systemSaveObj.closeAppTime.empty();
            isAwayUnpaid_ = isClosingTimeOnDisk_;
        },
        notices_);
}

Routine dataManager::saveAsync() {
    save();
    co_return;
}

void dataManager::resetSaveData() {
    if (store_) {
        store_->file<saveData>().remove();
        store_->file<systemData>().remove();
    }
    saveObj = {};
    systemSaveObj = {};
}

void dataManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    followLanguage();
    if (sandbox) {
        saveObj = *sandbox;
    } else {
        loadRecords();
    }

    isFirstAccess_ = applyFirstRunDefaults(saveObj);
    // What is dropped may belong to a later release, to which the player can still go back.
    if (dropUnknownContent(*this) && store_) store_->file<saveData>().archive();
    restoreEssentials(saveObj);
    if (repairMangaIndex(saveObj)) systemSaveObj.isSaveSuccess = true;
    if (!sandbox) checkVersion();
    shelveUnplacedToys(saveObj);
    bootstrapGoals();
    run(autoSave());
}

void dataManager::onPause(bool paused) {
    if (paused) save();
}

void dataManager::followLanguage() {
    follow(loaders_->storyLoader, mainStory, contentsType::story);
    follow(loaders_->itemStateLoader, itemState, contentsType::item);
    follow(loaders_->itemState2Loader, itemStateFor2, contentsType::item2);
    follow(loaders_->charaStateLoader, charaState, contentsType::chara);
    follow(loaders_->foodStateLoader, foodState, contentsType::food);
}

void dataManager::loadRecords() {
    store_ =
        std::make_unique<SaveStore>(app().service<platform::Files>(), app().clock(), app().facts());
    const Loaded<saveData> progress = store_->load<saveData>();
    const Loaded<systemData> clocks = store_->load<systemData>();
    saveObj = progress.record;
    systemSaveObj = clocks.record;
    isClosingTimeOnDisk_ = !systemSaveObj.closeAppTime.empty();
    isAwayUnpaid_ = isClosingTimeOnDisk_;
    probeSaves();

    // Until it is written again, a restored record has only the one copy.
    if (progress.damage == SaveDamage::restored) save();
    if (clocks.damage == SaveDamage::restored) saveSystemData();
    if (progress.damage != SaveDamage::none || clocks.damage != SaveDamage::none) {
        const auto line = progress.damage == SaveDamage::lost ? saveLost : saveRestored;
        run(announce(line.load(), poyorinLangs::CLOSE.load()));
    }
}

void dataManager::probeSaves() {
    try {
        store_->probe();
    } catch (const platform::FileError& error) {
        // Told now, before any progress is made that would be lost.
        logError("No save can be written: {}", error.what());
        for (const char* record : {progressRecord, clocksRecord}) {
            notices_.failed(record, error.cause());
        }
    }
}

void dataManager::checkVersion() {
    KeyValueStore& settings = keyValueStore();
    const std::string& version = app().facts().version;
    isNewVersion_ = settings.hasKey(versionNamePrfx)
                        ? settings.getString(versionNamePrfx) != version
                        : !isFirstAccess_;
    settings.setString(versionNamePrfx, version);
    if (isNewVersion_) updateManager::instantiate().update_firstFixed(*this);
}

Routine dataManager::autoSave() {
    for (;;) {
        co_await seconds(autoSaveInterval);
        run(saveAsync());
    }
}

}  // namespace poyorin
