/*
 * Checks that the language tables, fonts, sprites and scene labels agree with one another. Three
 * tests load the tables of the current language, flatten them into one map from path to value, and
 * inspect that map again after a language switch by inEveryLanguage or pickLanguage. The language
 * is shared state, so a map holds the words of the language that was current when it was read. Two
 * further tests look up lines by id through the language manager.
 */
#include <set>

#include "VornelliLangManager/appName/VornelliAppNameLocalize.h"
#include "VornelliLangManager/components/langTxtLoader.h"
#include "content/ContentTest.h"
#include "engine/assets/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "scenes/Install.h"

namespace poyorin {
namespace {

using Vornelli::lang::langTxtContents;
using Vornelli::lang::langTxtLoader;
using Vornelli::lang::VornelliLangManager;
namespace SystemLanguageEx = Vornelli::lang::SystemLanguageEx;
using TextsTest = ContentTest;

Json readAsset(const std::string& path) {
    const std::string file = fmt::format("{}/{}.json", app().facts().assetFolder, path);
    return Json::parse(app().service<platform::Files>().read(file));
}

/// Every value of every table of the current language, by its path.
Json allValues() {
    const auto& files = app().service<platform::Files>();
    const std::string& root = app().facts().assetFolder;
    Json tables;
    for (const std::string& target : files.list(root + "/languageData")) {
        // These two names are listed beside the tables but are not read as tables; "sprite" is a
        // folder of pictures, which the first test loads through assets().
        if (target == "setting" || target == "sprite") continue;
        const auto path =
            SystemLanguageEx::getResoucesPath(VornelliLangManager::language(), target);
        tables[target] = readAsset(path);
    }
    // Flattening turns nested values into keys that begin with the table's name, such as "/txt/",
    // so two languages can be compared key by key.
    return tables.flatten();
}

// Tells words from strings that name a sheet or a picture, mostly by the path. The search for
// "Img" minds upper and lower case, so "/imgName" needs a check of its own. Numbers, booleans and
// nulls do not count as translated either.
bool isTranslated(const std::string& path, const Json& value) {
    const bool namesASheet = path.find("/sheets/") != std::string::npos && path.ends_with("/name");
    const bool namesAPicture = path.find("Img") != std::string::npos ||
                               path.ends_with("/imgName") || path.ends_with("/balloonType");
    return value.is_string() && !namesASheet && !namesAPicture;
}

bool hasLine(int id) {
    return VornelliLangManager::getTxt({id}).has_value();
}

TEST_F(TextsTest, EveryLanguageShipsWithItsNameAndPictures) {
    EXPECT_THAT(VornelliLangManager::allLangs(), testing::UnorderedElementsAreArray(languages));
    const auto appNames = Vornelli::AppNameLocalize::VornelliAppNameLocalize::GetData();
    // Equal lists of names fall together in the set. One remaining element therefore means that
    // the languages share the same names in the same order, and the "page" it must contain keeps
    // empty lists from passing.
    std::set<std::vector<std::string>> spriteSets;
    for (const SystemLanguage language : languages) {
        EXPECT_EQ(appNames->GetDetail(language).Language, language);
        expectSprite("streaming/share/" + SystemLanguageEx::getName(language));

        std::vector<std::string> names;
        const auto folder = SystemLanguageEx::getResoucesPath(language, "sprite");
        for (const SpriteRef& sprite : assets().sprites(folder)) names.push_back(sprite->name());
        spriteSets.insert(names);
    }
    EXPECT_THAT(spriteSets, testing::ElementsAre(testing::Contains("page")));
}

TEST_F(TextsTest, TheTablesDifferBetweenLanguagesOnlyInTheirWords) {
    const Json english = allValues();
    inEveryLanguage([&] {
        const Json values = allValues();
        // Equal sizes, and at() finding each reference path, together mean that both languages
        // have exactly the same paths. at() throws for a path that is missing.
        ASSERT_EQ(values.size(), english.size());
        for (const auto& [path, original] : english.items()) {
            const Json& value = values.at(path);
            if (!isTranslated(path, original)) {
                EXPECT_EQ(value, original) << path;
            } else if (!path.starts_with("/txt/")) {
                // Only a line that is joined with others may be empty in some languages. A JSON
                // text is never empty(), so it is compared.
                // NOLINTNEXTLINE(readability-container-size-empty)
                EXPECT_EQ(value == "", original == "") << path;
            }
        }
    });
}

// Only English and Japanese borrow words such as "OK" or "NEW". A value that is the same in every
// language names a picture or an animation, and is no word.
TEST_F(TextsTest, KoreanChineseAndThaiUseNoLatinLetters) {
    // A full pass over the languages has to come first, since one language alone cannot show
    // whether a value is the same everywhere. A path with a single spelling is skipped below; one
    // with two or more is checked.
    std::map<std::string, std::set<std::string>> spellings;
    inEveryLanguage([&] {
        const Json values = allValues();
        for (const auto& [path, value] : values.items()) {
            if (isTranslated(path, value)) spellings[path].insert(value.get<std::string>());
        }
    });
    for (const SystemLanguage language :
         {SystemLanguage::Korean, SystemLanguage::ChineseSimplified,
          SystemLanguage::ChineseTraditional, SystemLanguage::Thai}) {
        support::pickLanguage(language);
        const Json values = allValues();
        for (const auto& [path, value] : values.items()) {
            if (!isTranslated(path, value) || spellings[path].size() == 1) continue;
            EXPECT_THAT(value.get<std::string>(), testing::Not(testing::ContainsRegex("[A-Za-z]")))
                << SystemLanguageEx::getName(language) << " " << path;
        }
    }
}

TEST_F(TextsTest, TheFontsHaveEveryGlyph) {
    auto& text = newObject().add<Text>();
    text.wraps = text.staysInside = false;
    inEveryLanguage([&] {
        const Json values = allValues();
        for (const auto& [path, value] : values.items()) {
            if (!isTranslated(path, value)) continue;
            text.text = value;
            EXPECT_TRUE(text.isLegible()) << path << ": " << value;
        }
    });
}

TEST_F(TextsTest, EveryKeyHasALineAndNoIdIsTakenTwice) {
    std::set<int> ids;
    // insert() reports false for an id that is already in the set, so a duplicate fails at its
    // second line.
    for (const auto& line : table<langTxtContents>("txt").contents) {
        EXPECT_TRUE(ids.insert(line.meta.id).second) << line.meta.id;
    }

    // Both ends are included: {8, 8} asks for id 8 alone and {31, 65} for 35 lines. No line is
    // demanded for the gaps, such as 3 to 7.
    const std::pair<int, int> rangesOfKeys[] = {
        {1, 2},    {8, 8},     {17, 18},   {27, 27},   {31, 65},   {67, 78},   {80, 83},  {86, 87},
        {99, 105}, {108, 108}, {112, 112}, {119, 122}, {124, 160}, {200, 201}, {210, 213}};
    for (const auto& [first, last] : rangesOfKeys) {
        for (int id = first; id <= last; ++id) EXPECT_TRUE(hasLine(id)) << id;
    }
}

// A picture that the scene lacks is an error in the log, which fails the test too.
TEST_F(TextsTest, EveryLabelOfTheFieldSceneHasItsLine) {
    installGame();
    app().scenes().load("fieldSean");
    const auto labels = app().world().sceneRoot().getAllBelow<langTxtLoader>();
    // Without labels the loop below would check nothing and pass.
    ASSERT_FALSE(labels.empty());
    inEveryLanguage([&] {
        for (const auto& label : labels) {
            // A missing line and an empty one fail alike, because value_or turns the first into
            // the second.
            EXPECT_NE(VornelliLangManager::getTxt(label->Meta()).value_or(""), "")
                << label->object().path();
        }
    });
}

TEST_F(TextsTest, TheFirstTenCharactersHaveAComicAndACaption) {
    const Json captions = readAsset("chara/shareCharaTxt");
    ASSERT_EQ(captions.size(), 10);
    // The position in the table is also the number in the picture's name, from share_0 to share_9,
    // so reordering the captions would pair them with other comics.
    for (std::size_t comic = 0; comic < captions.size(); ++comic) {
        EXPECT_NE(captions[comic], "");
        expectSprite(fmt::format("streaming/chara/share_{}", comic));
    }
}

}  // namespace
}  // namespace poyorin
