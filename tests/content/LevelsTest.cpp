#include <algorithm>
#include <map>
#include <set>

#include "content/ContentTest.h"

namespace poyorin {
namespace {

using enum levelDataGoal;

struct Reward {
    levelDataGoal kind;
    int value;
};
using Rewards = std::vector<Reward>;

Rewards rewardsOf(const LevelRow& row) {
    Rewards rewards;
    const std::size_t granted = row.goal == complete ? row.release.size() : 1;
    for (std::size_t i = 0; i < granted; ++i) {
        if (row.release.at(i) != empty)
            rewards.push_back({row.release[i], row.release_count.at(i)});
    }
    return rewards;
}

Rewards operator+(Rewards first, const Rewards& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

int countOf(const Rewards& rewards, levelDataGoal kind) {
    return int(std::ranges::count(rewards, kind, &Reward::kind));
}

/// What a goal can count on, whatever the player did before its level.
struct Goal {
    LevelRow row;
    /// The most that the player can have bought when the level begins.
    Rewards owned;
    /// Granted by the last closing row and by this level's other goals: nobody has had it before.
    Rewards fresh;
    /// Granted by the time that the other goals are reached.
    Rewards available;
};

class LevelsTest : public ContentTest {
protected:
    static constexpr std::size_t rowsPerLevel = 4;

    void SetUp() override {
        ContentTest::SetUp();
        rows = assets().requiredData<status_level>("level/status_level")->param;
        toys = table<status_item>("item");
        goods = table<status_itemFor2>("item2");
    }

    /// The rewards of the rows from `first` up to but not including `last`.
    Rewards rewardsOfRows(std::size_t first, std::size_t last) const {
        Rewards all;
        for (std::size_t i = first; i < last; ++i) all = all + rewardsOf(rows.at(i));
        return all;
    }

    Goal goalAt(std::size_t index) const {
        const std::size_t start = index - index % rowsPerLevel;
        const Rewards others =
            rewardsOfRows(start, index) + rewardsOfRows(index + 1, start + rowsPerLevel - 1);
        // The tutorial puts the cushion on sale.
        const Rewards cushion{{item, 0}};
        const Rewards owned = start == 0 ? Rewards{} : cushion + rewardsOfRows(0, start - 1);
        const Rewards fresh = (start == 0 ? cushion : rewardsOf(rows[start - 1])) + others;
        return {rows[index], owned, fresh, owned + fresh};
    }

    /// How far a goal that starts from what the player has can be, before its level begins.
    int highestStart(const Goal& goal) const {
        const Rewards& before = goal.owned;
        if (goal.row.goal == levelDataGoal::table) return 1 + countOf(before, levelDataGoal::table);
        if (goal.row.goal == room) return countOf(before, room);
        if (goal.row.goal != reaChara) return 0;
        int characters = 0;
        for (const Reward& each : before) {
            if (each.kind == item) characters += int(toys.row(each.value).playCharaID.size()) - 1;
        }
        return characters;
    }

    /// The greatest count that every order of play can reach.
    int reach(const Goal& goal) const {
        constexpr int unlimited = std::numeric_limits<int>::max();
        const auto fresh = [&goal](levelDataGoal kind) { return countOf(goal.fresh, kind); };
        switch (goal.row.goal) {
            case chara:
            case food: return unlimited;
            case reaChara: return countOf(goal.available, item) > 0 ? unlimited : 0;
            case item: return int(goal.fresh.size()) - fresh(money) - fresh(story);
            case field:
            case story: return fresh(goal.row.goal);
            case room: return fresh(room) > 0 ? countOf(goal.available, room) : 0;
            case levelDataGoal::table: return tablesOnSale(goal.available);
            // Three tickets last a lifetime, and a free flyer needs the network.
            case flyer: return goal.row.level > 1 ? 1 : 0;
            default: return 0;
        }
    }

    /// Tables are bought in order, so a gap hides those behind it.
    int tablesOnSale(const Rewards& rewards) const {
        std::set<int> counts{1};
        for (const Reward& each : rewards) {
            if (each.kind == levelDataGoal::table) counts.insert(goods.row(each.value).count);
        }
        int count = 1;
        while (counts.contains(count + 1)) ++count;
        return count;
    }

    std::vector<int> unlocked(const std::set<levelDataGoal>& kinds) const {
        std::vector<int> ids;
        for (const Reward& each : rewardsOfRows(0, rows.size())) {
            if (kinds.contains(each.kind)) ids.push_back(each.value);
        }
        return ids;
    }

    std::vector<LevelRow> rows;
    status_item toys;
    status_itemFor2 goods;
};

/// Matches each id from 1 to `count` - 1 once; the player has id 0 from the start.
auto isEveryIdAfterTheFirst(int count) {
    std::vector<int> ids;
    for (int id = 1; id < count; ++id) ids.push_back(id);
    return testing::UnorderedElementsAreArray(ids);
}

// Saves hold the indexes of these rows.
TEST_F(LevelsTest, EachLevelIsThreeDifferentGoalsAndAClosingRow) {
    ASSERT_EQ(rows.size(), 25 * rowsPerLevel);
    std::set<std::pair<int, levelDataGoal>> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(fmt::format("row {}", i));
        EXPECT_EQ(rows[i].level, i / rowsPerLevel + 1);
        EXPECT_EQ(rows[i].goal == complete, i % rowsPerLevel == rowsPerLevel - 1);
        EXPECT_TRUE(seen.emplace(rows[i].level, rows[i].goal).second);
        EXPECT_EQ(rows[i].release.size(), rows[i].release_count.size());
    }
}

TEST_F(LevelsTest, EverythingIsUnlockedExactlyOnce) {
    const auto foods = ContentTest::table<status_food>("food");
    const int stories = ContentTest::table<poyorin_main>("story").param.back().id + 1;
    EXPECT_THAT(unlocked({item}), isEveryIdAfterTheFirst(toys.size()));
    EXPECT_THAT(unlocked({food}), isEveryIdAfterTheFirst(foods.size()));
    EXPECT_THAT(unlocked({levelDataGoal::table, room, field}),
                isEveryIdAfterTheFirst(goods.size()));
    EXPECT_THAT(unlocked({story}), isEveryIdAfterTheFirst(stories));
    EXPECT_TRUE(std::ranges::is_sorted(unlocked({story})));

    int pay = foods.row(0).money;
    for (const int id : unlocked({food})) {
        EXPECT_GT(foods.row(id).money, pay) << "Food " << id << " pays no more than the last";
        pay = foods.row(id).money;
    }
}

TEST_F(LevelsTest, EveryRewardCanBeGrantedAsItsKind) {
    const std::map<levelDataGoal, int> goodsTypes{{levelDataGoal::table, GoodsRow::table},
                                                  {room, GoodsRow::wallpaper},
                                                  {field, GoodsRow::expansion}};
    for (const auto& [kind, type] : goodsTypes) {
        for (const int id : unlocked({kind})) EXPECT_EQ(goods.row(id).type, type) << id;
    }
    EXPECT_THAT(unlocked({money}), testing::Each(testing::Gt(0)));
    EXPECT_THAT(unlocked({chara, reaChara, flyer, complete}), testing::IsEmpty());

    // An update hands the second expansion to anybody who has finished level 23.
    EXPECT_EQ(countOf(rewardsOfRows(0, 23 * rowsPerLevel), field), 2);
}

TEST_F(LevelsTest, NoOrderOfPlayMakesAGoalImpossible) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].goal == complete) continue;
        SCOPED_TRACE(fmt::format("level {}, row {}", rows[i].level, i));
        const Goal goal = goalAt(i);
        EXPECT_LE(goal.row.count, reach(goal));
        // A goal that is reached from the start is never reported, and pays nothing.
        EXPECT_GT(goal.row.count, highestStart(goal));
    }
}

// With only coins for rewards the purchase is the cushion, whose placing ends the tutorial.
TEST_F(LevelsTest, TheFirstLevelLeadsToTheCushion) {
    constexpr int charactersAtFirstStart = 13;
    std::map<levelDataGoal, int> counts;
    for (std::size_t i = 0; i + 1 < rowsPerLevel; ++i) counts[rows[i].goal] = rows[i].count;
    EXPECT_GT(counts[chara], charactersAtFirstStart);
    EXPECT_GT(counts[food], 0);
    EXPECT_EQ(counts[item], 1);

    const Rewards rewards = rewardsOfRows(0, rowsPerLevel - 1);
    EXPECT_EQ(countOf(rewards, money), rewards.size());
}

}  // namespace
}  // namespace poyorin
