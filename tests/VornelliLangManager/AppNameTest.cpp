/*
 * Looks up localized app names in small hand-made tables and checks both the name and the language
 * code that come back, including the fallbacks for a language the table lacks.
 */
#include "VornelliLangManager/appName/VornelliAppNameLocalize.h"
#include "support/EngineTest.h"

namespace Vornelli::AppNameLocalize {
namespace {

using enum SystemLanguage;
using AppNameTest = support::EngineTest;

TEST_F(AppNameTest, OnlyPlainAndSimplifiedChineseBorrowFromEachOther) {
    const auto detail = [](SystemLanguage second, SystemLanguage asked) {
        // Japanese is listed first, so "first ja" means that the lookup fell back to the first
        // entry. A borrowed Chinese name, in contrast, carries the code of the language asked for.
        const auto found =
            AppNameLocalizeData{{{Japanese, "first"}, {second, "second"}}}.GetDetail(asked);
        return found.AppName + " " + found.LanguageCode();
    };
    EXPECT_EQ(detail(English, English), "second en");
    EXPECT_EQ(detail(Chinese, Korean), "first ja");
    EXPECT_EQ(detail(Chinese, ChineseSimplified), "second zh-rCN");
    EXPECT_EQ(detail(ChineseSimplified, Chinese), "second zh-CN");
    EXPECT_EQ(detail(ChineseTraditional, ChineseSimplified), "first ja");

    // The entry is found, but its language has no code: the code stays empty and one error is
    // logged.
    EXPECT_EQ(detail(Portuguese, Portuguese), "second ");
    EXPECT_EQ(host.log.takeErrors("認識できない言語 Portuguese"), 1);
}

TEST_F(AppNameTest, WithoutAnyLanguageTheGameGoesByItsOwnName) {
    const AppNameLocalizeData empty;
    EXPECT_FALSE(empty.HasLanguage());
    const AppNameLocalizeDetails found = empty.GetDetail(Korean);
    EXPECT_EQ(found.AppName, engine::app().facts().appName);
    EXPECT_EQ(found.LanguageCode(), "ko");
    EXPECT_EQ(host.log.linesWith("no language").size(), 1);
}

}  // namespace
}  // namespace Vornelli::AppNameLocalize
