#include "VornelliLangManager/VornelliLangManager.h"
#include "core/poyorinLangs.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/LanguagePicker.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

using Vornelli::lang::SystemLanguage;
using Vornelli::lang::VornelliLangManager;
using LanguagePickerTest = support::EngineTest;

TEST_F(LanguagePickerTest, SwitchesOnlyWhenAnotherLanguageIsConfirmed) {
    instantiate(
        [](Object& root) { kit::languagePicker(kit::canvas(root, "", kit::Layer::panels)); });
    step();
    const std::string englishClose = poyorinLangs::CLOSE.load();
    EXPECT_EQ(textOf("language/choose"), "English");
    tap("language/confirm");
    EXPECT_EQ(VornelliLangManager::language(), SystemLanguage::English);

    tap("language/choose");
    wait(0.3);
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
    tap("language/option5");
    EXPECT_EQ(textOf("language/choose"), "ภาษาไทย");
    EXPECT_EQ(VornelliLangManager::language(), SystemLanguage::English);

    tap("language/confirm");
    EXPECT_EQ(VornelliLangManager::language(), SystemLanguage::Thai);
    EXPECT_EQ(textOf("language/confirm"), "เปลี่ยน");
    EXPECT_NE(poyorinLangs::CLOSE.load(), englishClose);

    restart();
    EXPECT_EQ(poyorinLangs::CLOSE.load(), englishClose);
}

}  // namespace
}  // namespace poyorin
