/*
 * Turns each static call into a named event for the adapter of the running platform. `send` finds
 * the adapter through the interface that declares the event and keeps that reference in the
 * application's state. The adapter sits on a persistent object, which `adapterObject` creates when
 * there is none yet.
 */
#include "social/analytics/Analytics.h"

#include "engine/Application.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/scene/Object.h"
#include "social/analytics/AnariticsSetting.h"
#include "social/analytics/anaritics_adbrix_other.h"
#include "social/analytics/anaritics_adbrix_sdk.h"

namespace vornelli::common {
namespace {

using namespace analytics;
using BasicGame = Ianaritics_BasicGame;
using Uniq = Ianaritics_Uniq;

struct Adapter {
    Ref<Object> object;
};

// A template, so that each interface has a state type of its own and `BasicGame` and `Uniq` do not
// share one cached reference.
template <class Interface>
struct View {
    Ref<Interface> adapter;
};

Object& adapterObject() {
    Ref<Object>& object = app().state<Adapter>().object;
    if (object) return *object;
    object = newPersistentObject("Anaritics");
    switch (app().facts().platform) {
        case platform::Platform::ios: object->add<anaritics_adbrix_iOS>(); break;
        case platform::Platform::android: object->add<anaritics_adbrix_Android>(); break;
        case platform::Platform::desktop: object->add<anaritics_adbrix_other>(); break;
    }
    return *object;
}

// `Args` is deduced apart from `Parameters`, which lets a literal such as "LevelUp" convert to the
// `const std::string&` that the event takes.
template <class Interface, class... Parameters, class... Args>
void send(void (Interface::*event)(Parameters...), const Args&... args) {
    Ref<Interface>& adapter = app().state<View<Interface>>().adapter;
    if (!adapter) adapter = adapterObject().get<Interface>();
    if (adapter) {
        (*adapter.*event)(args...);
    } else {
        // The event is dropped here; the caller learns nothing of it.
        logError("{} インターフェイスが継承されてません", Interface::interfaceName);
    }
}

}  // namespace

void Analytics::initarize() {
    // Comes before the early return because the adapter is needed on later starts as well: its
    // `onCreate` counts the visit and stores the version.
    adapterObject();
    if (keyValueStore().hasKey(AnariticsSetting::PP_FIRST_ACCESS_APP)) return;
    send(&BasicGame::appFirstOpen, "FirstOpenApp");
    // Written after the event is sent, so if the app ends between the two steps, the next start
    // sends the event again instead of losing it.
    keyValueStore().setInt(AnariticsSetting::PP_FIRST_ACCESS_APP, 1);
}

void Analytics::startTutorial() {
    send(&BasicGame::startTutorial, "StartTutorial");
}

void Analytics::endTutorial() {
    send(&BasicGame::endTutorial, "EndTutorial");
}

void Analytics::skipTutorial() {
    send(&BasicGame::skipTutorial, "SkipTutorial");
}

void Analytics::levelUp(int level) {
    // Level 1 yields two events, "Leve1_clear" and then "LevelUp"; other levels yield just the
    // second.
    if (level == 1) clearLevel1();
    send(&BasicGame::levelUp, "LevelUp", level);
}

void Analytics::unlockItem(const std::string& type, const std::string& itemName) {
    send(&BasicGame::unlockItem, "UnLockItem", type, itemName);
}

void Analytics::openPanel(const std::string& type) {
    send(&BasicGame::openPanel, "OpenPanel", type);
}

void Analytics::useVirtualMoney(double value) {
    send(&BasicGame::useVirtualMoney, "UseVertialMoney", value);
}

void Analytics::share(const std::string& socialName, const std::string& type) {
    send(&BasicGame::share, "Share", socialName, type);
}

void Analytics::review(const std::string& type) {
    send(&BasicGame::review, "Review", type);
}

void Analytics::updateApp() {
    send(&BasicGame::updateApp, "UpdateApp", "");
}

void Analytics::firstStorySkip() {
    send(&Uniq::firstStorySkip, "Skip_firstStory");
}

void Analytics::clearLevel1() {
    send(&Uniq::clearLevel1, "Leve1_clear");
}

void Analytics::vist3times() {
    send(&Uniq::vist3times, "Vist_3_times");
}

void Analytics::play10Minutes() {
    send(&Uniq::play10Minutes, "Play_10_minutes");
}

}  // namespace vornelli::common
