/*
 * Checks that the data tables are complete, agree with each other and name only sprites and sounds
 * that exist. Small helpers hold the rules that several tables share, and each test applies them
 * to the rows of one table or one asset. Where code finds rows by fixed ids, the tests pin both
 * the order and the number of rows.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "content/ContentTest.h"
#include "core/sound/soundManager.h"
#include "scenes/sound/Sound.h"

namespace poyorin {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::MatchesRegex;
using TablesTest = ContentTest;

// Requires exactly `count` rows, each at the index that equals its `sprite`, with a name and a
// description. Adding a row means raising the count in the test that calls this.
template <class Row>
void expectNamedRowsInOrder(const Table<Row>& table, int count) {
    EXPECT_EQ(table.size(), count);
    for (int id = 0; id < table.size(); ++id) {
        EXPECT_EQ(table.row(id).sprite, id);
        EXPECT_NE(table.row(id).name, "") << id;
        EXPECT_NE(table.row(id).disc, "") << id;
    }
}

/// Coins drop in tens.
template <class Row>
void expectPriceAndPay(const Row& row) {
    EXPECT_GT(row.price, 0) << row.name;
    EXPECT_GT(row.money, 0) << row.name;
    EXPECT_EQ(row.money % 10, 0) << row.name;
}

/// Frames are named AA_BB_CC: the character from 1, the animation, the frame.
void expectFrames(const std::vector<std::string>& names, const std::string& folder, int character,
                  int animation) {
    // Without this check an empty list would pass, as the loop below would have nothing to look
    // at.
    EXPECT_FALSE(names.empty()) << folder << " lacks animation " << animation;
    for (const std::string& name : names) {
        // For character index 4 and animation 2 the name has to be 05_02_ followed by two digits.
        EXPECT_THAT(name,
                    MatchesRegex(fmt::format("{:02}_{:02}_[0-9][0-9]", character + 1, animation)));
        EXPECT_TRUE(assets().findSprite(fmt::format("{}/{}", folder, name))) << name;
    }
}

TEST_F(TablesTest, EveryRowIsNamedAndStandsAtItsId) {
    // Names and descriptions are translated, so a gap may exist in one language only.
    inEveryLanguage([] {
        expectNamedRowsInOrder(table<status_chara>("chara"), 30);
        expectNamedRowsInOrder(table<status_item>("item"), 20);
        expectNamedRowsInOrder(table<status_food>("food"), 5);
        expectNamedRowsInOrder(table<status_itemFor2>("item2"), 11);
    });
}

TEST_F(TablesTest, EveryCharacterButTheFirstHasExactlyOneToy) {
    std::vector<int> drawn;
    for (const ToyRow& toy : table<status_item>("item").param) {
        // Every toy is played with by character 0, listed first, and by at least one other. This
        // has to stop the test, because the insert below skips the first element.
        ASSERT_GE(toy.playCharaID.size(), 2) << toy.name;
        EXPECT_EQ(toy.playCharaID.front(), 0) << toy.name;
        drawn.insert(drawn.end(), toy.playCharaID.begin() + 1, toy.playCharaID.end());
    }
    // Holds the ids 1 to 29 when there are 30 characters. The unordered match fails both for a
    // character without a toy and for one with two.
    std::vector<int> rare(table<status_chara>("chara").param.size() - 1);
    std::iota(rare.begin(), rare.end(), 1);
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(rare));
}

TEST_F(TablesTest, EveryCharacterHasItsFrames) {
    const auto frames = assets().requiredData<chara_spriteData>("chara/chara_spriteData");
    // Frames and characters are matched by position, so the counts must agree before the loop
    // means anything.
    ASSERT_EQ(frames->chara.size(), table<status_chara>("chara").size());
    for (int id = 0; const chara_spritsContents& each : frames->chara) {
        const std::string folder = fmt::format("chara/{:02}", id + 1);
        expectFrames({each.idleImgName}, folder, id, 1);
        expectFrames(each.walkImgName, folder, id, 2);
        expectFrames(each.eatImgName, folder, id, 3);
        // Character 0 plays differently with each toy, so its playing frames come from the
        // separate asset checked below.
        if (id > 0) expectFrames(each.playImgName, folder, id, 4);
        ++id;
    }

    const auto first =
        assets().requiredData<defaultCharaPlaySprite>("chara/defaultCharaPlaySprite");
    ASSERT_EQ(first->play.size(), table<status_item>("item").size());
    // Toy 0 uses animation 4 and each later toy the next number, so toy 19 uses folder 01_23. The
    // folder name is built before `animation` is raised.
    for (int animation = 4; const defaultCharaPlaySpriteContetns& each : first->play) {
        const std::string folder = fmt::format("chara/defaultCharaPlay/01_{:02}", animation);
        expectFrames(each.spriteImgName, folder, 0, animation++);
    }
}

TEST_F(TablesTest, ToysAreSoundAndTheCushionIsTheCheapest) {
    const auto toys = table<status_item>("item").param;
    for (const ToyRow& toy : toys) {
        expectPriceAndPay(toy);
        expectSprite("item/" + toy.spriteImg);
        expectSprite("item/icon/" + toy.spriteImg);
        // Another toy may cost the same as the cushion in row 0, but not less.
        EXPECT_GE(toy.price, toys[0].price) << toy.name;
    }
    // The two counts add up to the 20 toys, so no toy can have a third kind of place.
    EXPECT_EQ(std::ranges::count(toys, ToyRow::indoor, &ToyRow::inOrOut), 7);
    EXPECT_EQ(std::ranges::count(toys, ToyRow::outdoor, &ToyRow::inOrOut), 13);
    EXPECT_EQ(toys[0].inOrOut, ToyRow::indoor);
}

TEST_F(TablesTest, FoodsAreSound) {
    for (const FoodRow& food : table<status_food>("food").param) {
        expectPriceAndPay(food);
        expectSprite("food/" + food.foodImgName);
        // A food needs a second picture for the empty dish.
        expectSprite("food/" + food.foodEmptyImg);
    }
}

// Hints, fix-ups and saves name goods by these ids.
TEST_F(TablesTest, GoodsAreTablesThenWallpapersThenExpansions) {
    const auto goods = table<status_itemFor2>("item2");
    for (const GoodsRow& row : goods.param) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.price, 0);
        expectSprite("item2/icon/" + row.spriteImgIcon);
        // Ids 0 to 5 are tables whose count is the id plus one, so id 0 has count 1 and id 5 has
        // count 6. Ids 6 to 8 are wallpapers, and 9 and 10 are expansions 1 and 2.
        if (row.sprite <= 5) {
            EXPECT_EQ(std::pair(row.type, row.count), std::pair(GoodsRow::table, row.sprite + 1));
        } else if (row.sprite <= 8) {
            EXPECT_EQ(row.type, GoodsRow::wallpaper);
            // A wallpaper needs a full picture besides its icon.
            expectSprite("item2/" + row.spriteImg);
        } else {
            EXPECT_EQ(std::pair(row.type, row.count),
                      std::pair(GoodsRow::expansion, row.sprite - 8));
        }
    }
    EXPECT_EQ(goods.row(6).spriteImg, "room1");
}

void expectStoryPage(const StoryRow& page) {
    SCOPED_TRACE(page.imgName);
    EXPECT_EQ(page.type, 1);
    EXPECT_THAT(page.who, testing::AnyOf(0, 1));
    // The balloon may be left empty; otherwise it is a digit from 1 to 4, an underscore and a
    // letter from a to d, such as 3_b.
    EXPECT_THAT(page.balloonType, MatchesRegex("([1-4]_[a-d])?"));
    EXPECT_TRUE(assets().findSprite("story/" + page.imgName));
}

TEST_F(TablesTest, StoriesRunInOrderEachWithATitleAndItsPages) {
    std::vector<int> pageCounts;
    for (const StoryRow& row : table<poyorin_main>("story").param) {
        // A row whose id equals the number of stories so far is a title and opens a new story; the
        // rows after it with the same id are its pages. Ids 0, 0, 0, 1 make the counts go 0, 1, 2
        // and then 2, 0.
        if (row.id == int(pageCounts.size())) {
            EXPECT_NE(row.txt, "") << "Story " << row.id << " has no title";
            expectSprite(fmt::format("story/icon/{}", row.id + 1));
            pageCounts.push_back(0);
            continue;
        }
        // A page must belong to the story opened last. A skipped id or a return to an earlier
        // story stops the test here.
        ASSERT_EQ(row.id + 1, pageCounts.size());
        expectStoryPage(row);
        ++pageCounts.back();
    }

    // The story with its own music has to be the last one, and long enough to leave at least three
    // pages beyond the page count at which the music changes.
    ASSERT_EQ(pageCounts.size(), soundManager::special_bgm_story + 1);
    EXPECT_GE(pageCounts.back(), soundManager::special_bgm_change_pageCount + 3);
    // The last story is taken out because the usual length of five to eight pages does not bind
    // it.
    pageCounts.pop_back();
    EXPECT_THAT(pageCounts, testing::Each(AllOf(Ge(5), Le(8))));
}

TEST_F(TablesTest, TheTutorialHasItsPictures) {
    for (const TutorialRow& page : table<tutorial_state>("tutorial").param) {
        // Pages without a picture carry the `none` marker and are skipped.
        if (page.commentImg != TutorialRow::none) expectSprite("other/tutorial/" + page.commentImg);
    }
}

TEST_F(TablesTest, EverySoundThatTheGamePlaysIsInItsSet) {
    // Sounds are looked up by name within one folder's set, so a clip moved between a folder and
    // its preload twin fails here even though it still exists.
    const std::map<std::string, std::vector<std::string>> namesByFolder{
        {"sound/SE",
         {"hyoushigi", "get_present", "new_poyorin", "set_item", "disable_item", "complete_goal",
          "buy_item", "small_goal", "auto_add_poyorin"}},
        {"sound/SE_preload", {"add_money", "table", "drop_down_money", "throw", "add_poyorin"}},
        {"sound/BGM", {"story_sound", "taiketsu"}},
        {"sound/BGM_preload", {"default_forest"}},
    };
    for (const auto& [folder, names] : namesByFolder) {
        const audioClips set(folder);
        for (const std::string& name : names) EXPECT_TRUE(set.hasName(name)) << name;
    }

    // The field's tune plays for hours, so it must be more than a short loop.
    constexpr float shortestFieldTune = 60;
    EXPECT_GE(audioClips("sound/BGM_preload").getSouce("default_forest")->length(),
              shortestFieldTune);

    // The ambience names are read from the sound manager as the game builds it, so a name added
    // there is checked without touching this test.
    const auto& ambience = instantiate(buildSound).getBelow<soundManager>()->bgmEffectSouceName;
    EXPECT_GE(ambience.size(), 3);
    for (const auto& name : ambience) EXPECT_TRUE(audioClips("sound/BGM").hasName(name)) << name;
}

}  // namespace
}  // namespace poyorin
