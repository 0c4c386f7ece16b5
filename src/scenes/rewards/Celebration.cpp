/*
 * Registers the builder of a full-screen party, which layers rays, flags, thirty hopping friends,
 * a ribbon, confetti and a button over a plain fill.
 */
#include "engine/assets/Assets.h"
#include "scenes/rewards/Festive.h"
#include "scenes/rewards/Rewards.h"
#include "ui/celebration/comletePoyorin.h"

namespace poyorin {
namespace {

constexpr int everyoneLine = 356;
constexpr int hoorayLine = 357;

/// Everybody lines up for a group photo.
void addCrowd(Object& stage) {
    constexpr int rows = 3;
    constexpr int perRow = 10;
    // From the back, so that the oldest friends stand in front.
    for (int id = rows * perRow - 1; id >= 0; --id) {
        const int row = id / perRow;
        // Columns are centred on 4.5, so id 0 stands at x = 112 * -4.5 - 12 = -516, y = -128. The
        // middle row is shifted by 36 against the others, so that nobody stands right behind a
        // friend.
        const Vec2 place{112 * (float(id % perRow) - 4.5F) + (row == 1 ? 24.0F : -12.0F),
                         112 * float(row) - 128};
        const std::string sprite = fmt::format("chara/{0:02}/{0:02}_01_01", id + 1);
        Object& guest = kit::picture(stage, "friend", sprite).object().sized(125, 138).at(place);
        // Neighbours get different periods, from 0.8 to 1.46 seconds, and do not hop in step. The
        // guest has to be in place first, as hops takes its current height for the ground.
        kit::hops(guest, 22, 0.8F + 0.11F * float(id * 3 % 7));
    }
}

void buildCelebration(Object& party) {
    party.name = "celebration";
    makeCanvas(party, int(kit::Layer::tutorial));
    party.add<Fill>(Color::hex(0xf9c98a));
    kit::sunburst(party, 1700);
    kit::picture(party, "bunting", "festive/bunting").object().sized(1280, 78).docked(anchor::top);
    addCrowd(party);
    kit::line(kit::ribbon(party, {0, 232}), everyoneLine);
    kit::confettiRain(party);

    Button& hooray = kit::button(party, "hooray", kit::Tone::green, {300, 84}, 34);
    kit::line(*hooray.object().at(0, -276).getBelow<Text>(), hoorayLine);
    party.add<comletePoyorin>().btn = hooray;
}

}  // namespace

void addCelebrationTemplate() {
    assets().addTemplate("other/completeObj", buildCelebration);
}

}  // namespace poyorin
