#include "content/ContentTest.h"
#include "core/gameManager.h"
#include "field/tables/field_table.h"
#include "scenes/FieldScene.h"
#include "scenes/Install.h"
#include "scenes/field/FieldLayout.h"
#include "ui/tutorial/tutorialControler.h"
#include "ui/tutorial/tutorialManager.h"

namespace poyorin {
namespace {

using testing::SizeIs;

class FieldSceneTest : public ContentTest {
protected:
    /// The field scene as it is built, before any of it starts.
    static const Object& builtField() {
        installGame();
        Object& scene = newObject("fieldSean").hidden();
        buildFieldScene(scene);
        return scene;
    }
};

/// Every point that a character walks to, in world units, by what it belongs to.
std::vector<std::pair<std::string, Vec2>> waypointsOf(const layout::Field& field) {
    std::vector<std::pair<std::string, Vec2>> points;
    const auto addRoute = [&points](const std::string& owner, const Route& route) {
        for (const Vec2 point : route) points.emplace_back(owner, point);
    };
    for (std::size_t i = 0; i < field.waitingPos.size(); ++i) {
        const layout::QueuePlace& place = field.waitingPos[i];
        const std::string owner = fmt::format("queue place {}", i);
        addRoute(owner, {place.position});
        if (place.finalPos) addRoute(owner, {*place.finalPos});
    }
    for (std::size_t t = 0; t < field.tables.size(); ++t) {
        const layout::DiningTable& table = field.tables[t];
        for (std::size_t s = 0; s < table.eatPos.size(); ++s) {
            const layout::Seat& seat = table.eatPos[s];
            const std::string owner = fmt::format("table {} seat {}", t, s);
            // A seat is placed from its table.
            addRoute(owner, {table.position + seat.position, seat.beforeTransitPos});
            addRoute(owner, seat.goItemTransitPos);
            addRoute(owner, seat.finishTransitPos);
        }
    }
    for (std::size_t i = 0; i < field.positions.size(); ++i) {
        const layout::Spot& spot = field.positions[i];
        const std::string owner = fmt::format("toy spot {}", i);
        addRoute(owner, {spot.position, spot.waiting, spot.startMove});
        addRoute(owner, spot.itemTransit);
        addRoute(owner, spot.finishTransitPos);
    }
    addRoute("the way home", field.noPosition);
    return points;
}

TEST_F(FieldSceneTest, TheFieldHasSixTablesOfTwoSeatsAndSixteenToySpots) {
    const auto field = assets().requiredData<layout::Field>("scenes/fieldLayout");
    EXPECT_EQ(field->tables.size(), 6);
    for (std::size_t i = 0; i < field->tables.size(); ++i) {
        EXPECT_EQ(field->tables[i].eatPos.size(), 2) << "table " << i;
    }
    EXPECT_EQ(field->positions.size(), 16);

    // The game hides those that have not been bought yet.
    const auto tables = builtField().getAllBelow<field_table>();
    ASSERT_EQ(tables.size(), 6);
    for (const auto& table : tables) {
        EXPECT_TRUE(table->object().isActiveSelf()) << table->object().path();
        EXPECT_EQ(table->eatPos.size(), 2) << table->object().path();
    }
}

// A route point at the origin reads as no point at all.
TEST_F(FieldSceneTest, NoWaypointIsAtTheOriginAndTheWalkerHasARoute) {
    const auto field = assets().requiredData<layout::Field>("scenes/fieldLayout");
    const auto points = waypointsOf(*field);
    ASSERT_FALSE(points.empty());
    for (const auto& [owner, point] : points) EXPECT_FALSE(point == Vec2{}) << owner;

    const gameManager& game = *builtField().getBelow<gameManager>();
    EXPECT_GE(game.bunneyMoveRoot.size(), 4);
    for (const auto& waypoint : game.bunneyMoveRoot) {
        EXPECT_FALSE(waypoint->position() == Vec2{}) << waypoint->path();
    }
}

// Either listener would drive the tutorial alone; both at once would run it twice.
TEST_F(FieldSceneTest, TheTutorialTemplateCarriesItsControllerAlone) {
    installGame();
    const Template tutorial = assets().findTemplate("other/tutorial/tutorialManager");
    ASSERT_TRUE(tutorial);
    // Left inactive, as the controller needs the rest of the field scene.
    const Object& built = instantiate(tutorial, &newObject().hidden());
    EXPECT_THAT(built.getAllBelow<tutorialControler>(), SizeIs(1));
    EXPECT_THAT(built.getAllBelow<tutorialManager>(), SizeIs(0));
}

}  // namespace
}  // namespace poyorin
