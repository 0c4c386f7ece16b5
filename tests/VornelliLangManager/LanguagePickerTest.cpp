/*
 * Drives the language picker by taps, as a player would, and reads the result from its labels and
 * from the language manager. The first test separates choosing from confirming, and the second
 * opens the list in each language to read the names in it.
 */
#include "VornelliLangManager/VornelliLangManager.h"
#include "core/poyorinLangs.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/LanguagePicker.h"
#include "support/EngineTest.h"
#include "support/Languages.h"

namespace poyorin {
namespace {

using Vornelli::lang::SystemLanguage;
using Vornelli::lang::VornelliLangManager;
namespace SystemLanguageEx = Vornelli::lang::SystemLanguageEx;
using LanguagePickerTest = support::EngineTest;

TEST_F(LanguagePickerTest, SwitchesOnlyWhenAnotherLanguageIsConfirmed) {
    instantiate(
        [](Object& root) { kit::languagePicker(kit::canvas(root, "", kit::Layer::panels)); });
    step();
    const std::string englishClose = poyorinLangs::CLOSE.load();
    EXPECT_EQ(textOf("language/choose"), "English");
    // Confirming without a new choice leaves English in place.
    tap("language/confirm");
    EXPECT_EQ(VornelliLangManager::language(), SystemLanguage::English);

    tap("language/choose");
    wait(0.3);
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
    // The choice shows on the button at once, while the game's language waits for the
    // confirmation.
    tap("language/option5");
    EXPECT_EQ(textOf("language/choose"), "ภาษาไทย");
    EXPECT_EQ(VornelliLangManager::language(), SystemLanguage::English);

    tap("language/confirm");
    EXPECT_EQ(VornelliLangManager::language(), SystemLanguage::Thai);
    EXPECT_EQ(textOf("language/confirm"), "เปลี่ยน");
    EXPECT_NE(poyorinLangs::CLOSE.load(), englishClose);

    // The confirmed language does not outlast a restart here: the text for closing is back to the
    // English one noted at the start.
    restart();
    EXPECT_EQ(poyorinLangs::CLOSE.load(), englishClose);
}

TEST_F(LanguagePickerTest, NamesEachLanguageAsItsOwnSpeakersWriteIt) {
    const std::map<SystemLanguage, std::string> ownNames{
        {SystemLanguage::Japanese, "日本語"},
        {SystemLanguage::English, "English"},
        {SystemLanguage::Korean, "한국어"},
        {SystemLanguage::ChineseSimplified, "简体中文"},
        {SystemLanguage::ChineseTraditional, "繁體中文"},
        {SystemLanguage::Thai, "ภาษาไทย"}};
    instantiate(
        [](Object& root) { kit::languagePicker(kit::canvas(root, "", kit::Layer::panels)); });
    step();
    // Options are numbered by their place in `allLangs()`. A language added there needs an entry
    // in `ownNames` as well, because `at` throws for a missing one.
    for (const SystemLanguage shown : VornelliLangManager::allLangs()) {
        support::pickLanguage(shown);
        tap("language/choose");
        wait(0.3);
        const auto& listed = VornelliLangManager::allLangs();
        for (std::size_t option = 0; option < listed.size(); ++option) {
            EXPECT_EQ(textOf(fmt::format("language/option{}", option)), ownNames.at(listed[option]))
                << "among the names in " << SystemLanguageEx::getName(shown);
        }
        // The list mixes several scripts, so it is checked for legibility under each language, not
        // just for the right strings.
        EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
        tap("language/list");
        wait(0.3);
    }
}

}  // namespace
}  // namespace poyorin
