/*
 * Writes content files in the old JSON layout to a temporary asset folder, launches the driver on
 * it and loads three of them through loadDataAsset. The kind passed in picks the subfolder, story
 * for stories and other for empty, and the template argument picks the table type that the JSON is
 * read into.
 */
#include "core/data/dataManager.h"
#include "core/data/retiredTables.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

using RetiredTablesTest = support::DriverTest;

TEST_F(RetiredTablesTest, OldContentFilesLoadFromTheFolderOfTheirKind) {
    const std::string folder = host.temporaryFolder.path() + "/assets";
    const std::pair<const char*, const char*> files[] = {
        {"sprites", "{}"},
        {"sounds", "{}"},
        {"story/old",
         R"({"param": [{"id": 0, "type": 1, "who": 2, "balloonType": 3, "img": 4, "txt": "Hi"}]})"},
        {"other/words", R"({"param": [{"id": 7, "text": "Yes"}]})"},
        {"other/update",
         R"({"isUpdate": true, "build_ver_ios": 5, "build_ver_Android": 6, "update_msg": "New"})"},
    };
    for (const auto& [name, json] : files) {
        host.files.write(fmt::format("{}/{}.json", folder, name), json);
    }
    // Set before the launch, so that the driver starts with this folder.
    host.device.details.assetFolder = folder;
    launch([] {});

    const auto story = dataManager::loadDataAsset<txt_story>(contentsType::story, "old");
    const auto words = dataManager::loadDataAsset<laungageData>(contentsType::empty, "words");
    const auto notice = dataManager::loadDataAsset<update>(contentsType::empty, "update");
    // Stops here on a null result, since the checks below dereference all three.
    ASSERT_TRUE(story && words && notice);
    EXPECT_EQ(story->row(0).img, 4);
    // The only row has id 7, so row takes a position and not an id.
    EXPECT_EQ(words->row(0).text, "Yes");
    EXPECT_EQ(notice->build_ver_Android, 6);
    // The file exists, but under other; a lookup under story yields null instead of searching
    // further.
    EXPECT_EQ(dataManager::loadDataAsset<update>(contentsType::story, "update"), nullptr);
}

}  // namespace
}  // namespace poyorin
