/*
 * Drives the info panel by tapping named objects in a running game, then compares what is shown
 * with the managers behind it. The tests prepare a save with startWith(), call open(), and tap
 * switches, language rows or the contact button. Device details have to be set before startWith().
 * The language tests go through the same picker as a player: choose, tap a row, confirm.
 */
#include "VornelliLangManager/components/langFontSettngLoader.h"
#include "VornelliLangManager/components/langTxtLoader.h"
#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/save/saveData.h"
#include "core/sound/soundManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/comments/commentManager.h"

namespace poyorin {
namespace {

using Vornelli::lang::langFontData;
using Vornelli::lang::langFontSettngLoader;
using Vornelli::lang::langTxtLoader;
using Vornelli::lang::SystemLanguage;
using Vornelli::lang::VornelliLangManager;
namespace SystemLanguageEx = Vornelli::lang::SystemLanguageEx;

class InfoPanel : public support::GameTest {
protected:
    void open() {
        // Two frames pass before the tap so that the scene is up. After a restart the panel has to
        // be opened again through here.
        step(2);
        tap("infoBtn");
        wait(0.3);
    }

    static std::string iconOf(const std::string& name) {
        // Nothing here checks for null, so the row needs an Image that holds a sprite. The callers
        // match just the end of the name.
        return shown("info/" + name + "/icon").get<Image>()->sprite->name();
    }
};

TEST_F(InfoPanel, RemembersEachSwitchByItself) {
    startWith(nullptr);
    open();
    tap("info/music");
    tap("info/comments");
    // The restart makes the switches come back from the save instead of from memory.
    restart();
    open();
    // The negated "or" demands that both are off; one left on fails the line.
    EXPECT_FALSE(soundManager::instance->onBgm || commentManager::instance->onComment);
    EXPECT_THAT(iconOf("music"), testing::EndsWith("soundOff"));
    EXPECT_THAT(iconOf("sounds"), testing::EndsWith("soundOn"));
    EXPECT_THAT(iconOf("comments"), testing::EndsWith("commentOff"));

    // Music is still off from before the restart, so this tap must silence the effects without
    // turning the music back on.
    tap("info/sounds");
    EXPECT_FALSE(soundManager::instance->onBgm || soundManager::instance->onSe);
}

TEST_F(InfoPanel, WhatIsInViewFollowsTheLanguagePicker) {
    startWith([](saveData& save) { save.shareSpecialBtn = true; });
    open();
    EXPECT_EQ(textOf("info/version"), "Version : " POYORIN_VERSION);
    // Kept in the first language, to be compared for difference alone. The test then does not
    // depend on the wording of the offer.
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

/// The names of a table's rows, or its texts, as the table of the current language has them.
template <class Table>
std::vector<std::string> wordsOf(const Table& table) {
    std::vector<std::string> words;
    for (const auto& row : table.param) {
        // Decided at compile time from the row type, so a table without a name or a txt field
        // still compiles. A name "A" with disc "B" gives "A B".
        if constexpr (requires { row.name; }) {
            words.push_back(row.name + " " + row.disc);
        } else {
            words.push_back(row.txt);
        }
    }
    return words;
}

template <class Table>
std::vector<std::string> shippedWordsOf(const std::string& target) {
    // No language is passed, so this must run after the switch it is meant to check. The words are
    // copied out before the loaded table goes away.
    return wordsOf(*Vornelli::lang::langResoucesLoader<Table>(target).load());
}

// After confirming, no extra step or wait follows, unlike in the test above: labels, fonts,
// pictures and tables must be right straight away.
TEST_F(InfoPanel, ASwitchReachesEveryLabelFontPictureAndTableAtOnce) {
    startWith(nullptr);
    open();
    const Object& scene = app().world().sceneRoot();
    const dataManager& data = *dataManager::instance;
    // Thai twice and English again, so that each language is also left for another.
    for (const SystemLanguage language :
         {SystemLanguage::Japanese, SystemLanguage::Korean, SystemLanguage::Thai,
          SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
          SystemLanguage::Thai, SystemLanguage::English}) {
        SCOPED_TRACE(SystemLanguageEx::getName(language));
        tap("language/choose");
        wait(0.3);
        for (const auto& row : shown("language/rows").children()) {
            if (row->getBelow<Text>()->text == SystemLanguageEx::getLangStg(language)) tap(*row);
        }
        tap("language/confirm");
        // Stops the test here, because the expectations below are all worked out from the current
        // language.
        ASSERT_EQ(VornelliLangManager::language(), language);
        const auto& setting = VornelliLangManager::langageSetting();

        int shownLabels = 0;
        for (const auto& label : scene.getAllBelow<langTxtLoader>()) {
            // Inactive labels are left out, as they are not in view and may still hold an older
            // text.
            if (!label->object().isActive()) continue;
            ++shownLabels;
            EXPECT_EQ(label->object().get<Text>()->text,
                      VornelliLangManager::getTxt(label->Meta()).value_or("?"))
                << label->object().path();
        }
        // Keeps the loop from passing just because it found no labels.
        EXPECT_GT(shownLabels, 3);

        for (const auto& font : scene.getAllBelow<langFontSettngLoader>()) {
            if (!font->object().isActive()) continue;
            const auto& own = font->uniqFontSetting;
            const auto found = std::ranges::find(own, language, &langFontData::targetLang);
            // The end check has to come before the dereference. An entry for this language with an
            // empty font counts as none, so the default font is expected.
            const bool hasOwn = found != own.end() && !found->font.empty();
            EXPECT_EQ(font->object().get<Text>()->font, hasOwn ? found->font : setting.defaultFont)
                << font->object().path();
        }
        EXPECT_EQ(textLocale().font, setting.defaultFont);

        int localisedPictures = 0;
        const auto expectLocalised = [&](const Object& holder, const SpriteRef& picture) {
            // Looks up the shown picture by its own name in the current language. A missing
            // picture, or a name with no localised sprite, is passed over; otherwise the very same
            // sprite must be in use.
            const SpriteRef own =
                picture ? VornelliLangManager::getSprite(picture->name()) : nullptr;
            if (!own) return;
            ++localisedPictures;
            EXPECT_EQ(picture, own) << holder.path();
        };
        for (const auto& image : scene.getAllBelow<Image>()) {
            expectLocalised(image->object(), image->sprite);
        }
        for (const auto& renderer : scene.getAllBelow<SpriteRenderer>()) {
            expectLocalised(renderer->object(), renderer->sprite);
        }
        EXPECT_GT(localisedPictures, 0);

        // The tables are reached through the manager anew in every round, and compared with copies
        // loaded afresh, so a table left in the former language shows up.
        EXPECT_EQ(wordsOf(*data.charaState), shippedWordsOf<status_chara>("chara"));
        EXPECT_EQ(wordsOf(*data.foodState), shippedWordsOf<status_food>("food"));
        EXPECT_EQ(wordsOf(*data.itemState), shippedWordsOf<status_item>("item"));
        EXPECT_EQ(wordsOf(*data.itemStateFor2), shippedWordsOf<status_itemFor2>("item2"));
        EXPECT_EQ(wordsOf(*data.mainStory), shippedWordsOf<poyorin_main>("story"));
        EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
    }
}

TEST_F(InfoPanel, ContactNamesTheDeviceAndDoesNothingWithoutAnAddress) {
    host.device.details.platform = platform::Platform::android;
    // Mixes characters that must be escaped with some that stay. A bare & would start another
    // query parameter and a bare # would cut off the version; é becomes its two UTF-8 bytes,
    // %C3%A9, while the slash and brackets are kept.
    host.device.details.operatingSystem = "Android OS 9 / API-28 (é&#)";
    startWith(nullptr);
    open();
    tap("info/contact");
    // Takes the address for the comparison and leaves an empty one behind, so the next tap has
    // nowhere to go.
    const std::string page = std::exchange(gameManager::instance->socialInfoMation.infoUrl, "");
    tap("info/contact");
    // A list of exactly one link also proves that the second tap opened nothing.
    EXPECT_THAT(host.links.opened,
                testing::ElementsAre(page + "?device=Android&os=Android%20OS%209%20/%20API-28%20"
                                            "(%C3%A9%26%23)&version=" POYORIN_VERSION));
}

}  // namespace
}  // namespace poyorin
