#include "core/gameManager.h"
#include "core/save/saveData.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/comments/commentManager.h"

namespace poyorin {
namespace {

class InfoPanel : public support::GameTest {
protected:
    void open() {
        step(2);
        tap("infoBtn");
        wait(0.3);
    }

    static std::string iconOf(const std::string& name) {
        return shown("info/" + name + "/icon").get<Image>()->sprite->name();
    }
};

TEST_F(InfoPanel, RemembersEachSwitchByItself) {
    startWith(nullptr);
    open();
    tap("info/music");
    tap("info/comments");
    restart();
    open();
    EXPECT_FALSE(soundManager::instance->onBgm || commentManager::instance->onComment);
    EXPECT_THAT(iconOf("music"), testing::EndsWith("soundOff"));
    EXPECT_THAT(iconOf("sounds"), testing::EndsWith("soundOn"));
    EXPECT_THAT(iconOf("comments"), testing::EndsWith("commentOff"));

    tap("info/sounds");
    EXPECT_FALSE(soundManager::instance->onBgm || soundManager::instance->onSe);
}

TEST_F(InfoPanel, WhatIsInViewFollowsTheLanguagePicker) {
    startWith([](saveData& save) { save.shareSpecialBtn = true; });
    open();
    EXPECT_EQ(textOf("info/version"), "Version : " POYORIN_VERSION);
    const std::string offer = textOf("promotionBtn");
    tap("language/choose");
    wait(0.3);
    for (const auto& row : shown("language/rows").children()) {
        if (row->getBelow<Text>()->text == "日本語") tap(*row);
    }
    tap("language/confirm");
    step(2);
    EXPECT_EQ(textOf("info/version"), "バージョン : " POYORIN_VERSION);
    EXPECT_NE(textOf("promotionBtn"), offer);
}

TEST_F(InfoPanel, ContactNamesTheDeviceAndDoesNothingWithoutAnAddress) {
    host.device.details.platform = platform::Platform::android;
    host.device.details.operatingSystem = "Android OS 9 / API-28 (é&#)";
    startWith(nullptr);
    open();
    tap("info/contact");
    const std::string page = std::exchange(gameManager::instance->socialInfoMation.infoUrl, "");
    tap("info/contact");
    EXPECT_THAT(host.links.opened,
                testing::ElementsAre(page + "?device=Android&os=Android%20OS%209%20/%20API-28%20"
                                            "(%C3%A9%26%23)&version=" POYORIN_VERSION));
}

}  // namespace
}  // namespace poyorin
