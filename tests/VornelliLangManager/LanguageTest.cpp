/*
 * Runs the language system on tiny asset folders written by the tests. `startWith` ships a
 * setting, a text table and a sprite for each language and launches the game on them. The tests
 * then pick languages and look at what labels, fonts, sprites and loaders make of the switch.
 * Because the assets name their own language, a result shows directly which language it came from.
 */
#include "VornelliLangManager/components/langFontSettngLoader.h"
#include "VornelliLangManager/components/langSpriteLoader.h"
#include "VornelliLangManager/components/langTxtLoader.h"
#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "VornelliLangManager/loaders/langSpritesAryLoader.h"
#include "VornelliLangManager/loaders/langStringAryLoader.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"
#include "support/Languages.h"

namespace Vornelli::lang {
namespace {

using enum SystemLanguage;
using support::pickLanguage;
using testing::ElementsAre;

/// Runs on a few assets of its own. Line 1 is the language's name, and only English has line 2.
/// The sprite "sign" is as wide as the language's number.
class LanguageTest : public support::EngineTest {
protected:
    void SetUp() override { startWith({English, Japanese, Thai}, "en_GB"); }

    // Starts a game that has just these languages. The old game is stopped before the device's
    // locale and folder change, and the assets are written before the launch that uses them. Each
    // call takes a fresh folder, so a language shipped for an earlier case cannot turn up in a
    // later one.
    void startWith(const std::vector<SystemLanguage>& shipped, const std::string& locale) {
        kill();
        host.device.details.locale = locale;
        host.device.details.assetFolder = folders_.emplace_back().path();
        std::string sprites = R"("plain": {"size": [1, 1]}, "sign": {"size": [1, 1]})";
        for (const SystemLanguage language : shipped) {
            ship(language);
            sprites += fmt::format(R"(, "languageData/sprite/{}/sign": {{"size": [{}, 1]}})",
                                   SystemLanguageEx::getName(language), int(language));
        }
        write("sprites", "{" + sprites + "}");
        write("sounds", "{}");
        launch([] {});
    }

    void write(const std::string& path, const std::string& json) {
        host.files.write(fmt::format("{}/{}.json", folders_.back().path(), path), json);
    }

    // The label starts as "unset", so a test can tell a line that was never filled in from one
    // that was.
    static Text& newLine(int id) {
        Text& text = newObject().add<Text>("unset", 21);
        text.object().add<langTxtLoader>(langMeta{id});
        return text;
    }

    // Turns the width back into the language. The sprite outside the language folders is 1 wide,
    // so a missed swap shows up as a wrong language.
    static SystemLanguage languageOf(const SpriteRef& sign) {
        return SystemLanguage(int(sign->size().x));
    }

private:
    void ship(SystemLanguage language) {
        const std::string name = SystemLanguageEx::getName(language);
        // Only Thai brings a font and a scale of its own, which the font test relies on.
        const char* font =
            language == Thai ? R"(, "defaultFont": "Loops", "defaultSize": 0.85)" : "";
        write("languageData/setting/" + name,
              fmt::format(R"({{"lang": {}{}}})", int(language), font));
        write("languageData/txt/" + name,
              fmt::format(R"({{"contents": [{{"meta": {{"id": 1}}, "txt": "{}"}},
                                            {{"meta": {{"id": 2}}, "txt": "{}"}}]}})",
                          name, language == English ? "two" : ""));
    }

    // A deque adds at its end without moving its elements, so earlier folders stay where they are.
    std::deque<support::TemporaryFolder> folders_;
};

TEST_F(LanguageTest, ChoosesTheSystemLanguageOrFallsBack) {
    const std::vector all{ChineseSimplified, ChineseTraditional, English, Japanese, Korean};
    // A script in the locale outweighs the region: "zh-Hans-HK" is Simplified, though "zh_HK" is
    // Traditional. Plain "zh" settles neither and falls back like an unshipped language, to
    // English if it is there. The last two rows cover a game without English: Japanese wins over
    // Simplified Chinese listed before it, and with neither, Korean is taken.
    const std::tuple<std::vector<SystemLanguage>, const char*, SystemLanguage> cases[] = {
        {all, "ko_KR", Korean},
        {all, "zh_CN", ChineseSimplified},
        {all, "zh_HK", ChineseTraditional},
        {all, "zh-Hans-HK", ChineseSimplified},
        {all, "zh", English},
        {all, "fr_FR", English},
        {all, "C", English},
        {{ChineseSimplified, Japanese}, "fr_FR", Japanese},
        {{Korean, Thai}, "fr_FR", Korean},
    };
    for (const auto& [shipped, locale, expected] : cases) {
        startWith(shipped, locale);
        EXPECT_EQ(VornelliLangManager::language(), expected) << locale;
        EXPECT_EQ(VornelliLangManager::allLangs().at(VornelliLangManager::languageIdx()), expected);
    }
}

TEST_F(LanguageTest, AnnouncesOnlyRealSwitchesAndForgetsThemAtARestart) {
    std::vector<std::pair<SystemLanguage, int>> announced;
    VornelliLangManager::OnChangeLangage().add(&newObject(), [&](const langArgs& args) {
        announced.emplace_back(args.language, args.languageIdx);
    });
    // Seven picks make three announcements. English is already current, the second Thai changes
    // nothing, and French is not shipped, so both tries at it are ignored.
    for (const SystemLanguage pick : {English, Thai, Thai, French, English, French, Japanese})
        pickLanguage(pick);
    EXPECT_THAT(announced,
                ElementsAre(std::pair(Thai, 2), std::pair(English, 0), std::pair(Japanese, 1)));

    // Japanese was picked last, but the new start goes by the locale "en_GB" again.
    restart();
    EXPECT_EQ(VornelliLangManager::language(), English);
}

TEST_F(LanguageTest, LabelsFollowASwitchUnlessTheirLineIsEmpty) {
    const Text& named = newLine(1);
    // Thai has this line with an empty text, so the label keeps the English "two" and does not go
    // blank.
    const Text& untranslated = newLine(2);
    const Text& missing = newLine(3);
    const Text& hidden = newLine(1);
    hidden.object().setActive(false);

    pickLanguage(Thai);
    EXPECT_EQ(named.text, "Thai");
    EXPECT_EQ(untranslated.text, "two");
    EXPECT_EQ(missing.text, "unset");
    // An inactive label misses the switch and catches up when it is activated.
    EXPECT_EQ(hidden.text, "English");
    hidden.object().setActive(true);
    EXPECT_EQ(hidden.text, "Thai");
}

TEST_F(LanguageTest, FontsFollowTheSettingAndTheirOverrides) {
    const auto newText = [](std::vector<langFontData> overrides) -> Text& {
        Object& object = instantiate([&](Object& each) {
            each.add<Text>("", 21);
            each.add<langFontSettngLoader>().uniqFontSetting = overrides;
        });
        return *object.get<Text>();
    };
    const auto look = [](const Text& text) {
        return fmt::format("{} {}", text.font, text.fontSize);
    };
    const Text& plain = newText({});
    // An override replaces the language's scale and does not multiply it: 21 × 1.2 = 25.2 is cut
    // to 25. Its empty font name leaves "Loops" in use.
    const Text& larger = newText({{Thai, "", 1.2F}});
    // A scale of 1 counts as no override, so the Thai 0.85 still applies: 21 × 0.85 = 17.85 gives
    // 17. The Japanese entry has no effect under the other languages.
    const Text& ownFont = newText({{Japanese, "Brush", 2}, {Thai, "Round", 1}});
    EXPECT_EQ(look(ownFont), "Arial.ttf 21");

    pickLanguage(Thai);
    EXPECT_EQ(look(plain), "Loops 17");
    EXPECT_EQ(look(larger), "Loops 25");
    EXPECT_EQ(look(ownFont), "Round 17");
    EXPECT_EQ(textLocale().font, "Loops");
    EXPECT_EQ(textLocale().language, "th");

    // The size returns to 21 because it is worked out from the original size, not from the current
    // 17.
    pickLanguage(English);
    EXPECT_EQ(look(plain), "Arial.ttf 21");
}

TEST_F(LanguageTest, SpritesAreSwappedByName) {
    const SpriteRef plain = assets().sprite("plain");
    auto& image = newObject().add<Image>(assets().sprite("sign"));
    auto& renderer = newObject().add<SpriteRenderer>(assets().sprite("sign"));
    image.object().add<langSpriteLoader>();
    renderer.object().add<langSpriteLoader>();
    // One entry to swap, one empty and one without a version for any language. The last two must
    // come through a switch unchanged.
    std::vector<SpriteRef> list{assets().sprite("sign"), nullptr, plain};
    langSpritesAryLoader loader(list);
    loader.OnChangeLanguage([&] { loader.load(); });
    EXPECT_EQ(languageOf(list[0]), English);

    pickLanguage(Japanese);
    EXPECT_EQ(languageOf(image.sprite), Japanese);
    EXPECT_EQ(languageOf(renderer.sprite), Japanese);
    EXPECT_EQ(languageOf(list[0]), Japanese);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], plain);
}

TEST_F(LanguageTest, ALoaderRefreshesItsOwnerUntilItIsDisposed) {
    langStringAryLoader loader(std::array<langMeta, 2>{{{1}, {3}}});
    std::vector<std::string> seen;
    loader.OnChangeLanguage([&] { seen.emplace_back("replaced"); });
    loader.OnChangeLanguage([&] { seen.push_back(loader.load()[0] + loader.load()[1]); });
    loader.Onchange();
    pickLanguage(Thai);
    loader.Dispose();
    pickLanguage(Japanese);

    EXPECT_THAT(seen, ElementsAre("replaced", "English", "English", "Thai"));
    // After `Dispose` the loader keeps the text it loaded last, although the language is now
    // Japanese.
    EXPECT_EQ(loader.load()[0], "Thai");
}

TEST_F(LanguageTest, AMissingTableIsTriedAgain) {
    langResoucesLoader<langSetting> loader("extra");
    EXPECT_EQ(loader.load(), nullptr);
    // The failed load above must not be remembered, or this table, written while the game runs,
    // would not be found.
    write("languageData/extra/English", R"({"lang": 14})");
    EXPECT_EQ(loader.load()->lang, French);
    pickLanguage(Thai);
    // Thai has no such table, and the English one must not stand in for it.
    EXPECT_EQ(loader.load(), nullptr);
}

}  // namespace
}  // namespace Vornelli::lang
