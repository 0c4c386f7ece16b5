/*
 * Keeps a game at a steady, heavy load for measuring. The constructor writes the save before the
 * game starts, warmUp brings the field into full use, and serve has to be called again and again
 * to keep it so, as fastForward does before each second.
 */
#include "BusyGame.h"

#include "field/fieldSean.h"
#include "field/tables/field_food.h"
#include "field/tables/field_setFood.h"
#include "field/tables/field_table.h"
#include "platform/desktop/SdlAudioOut.h"
#include "playtest/gallery/Gardens.h"

namespace playtest {

using namespace poyorin;

BusyGame::BusyGame() {
    writeSave(gallery::gardens::complete);
    host.services.provide<platform::Files, platform::desktop::DiskFiles>();
}

void BusyGame::enableSound() {
    host.services.provide<platform::AudioOut, platform::desktop::SdlAudioOut>();
}

void BusyGame::warmUp() {
    start();
    wait(8);
    pinch(screenRect.center(), 0.2F);
    fastForward(120);
}

// Needs a loaded field. It only tops the crowd up and removes no one, and its loop ends because
// loading a character raises the count.
void BusyGame::serve() {
    fieldSean& field = *fieldSean::instance;
    for (const auto& table : field.setFoodManager->table) {
        table->foodscript->clcikFood(field_food::fullPortions);
    }
    while (field.nowCharaCount < crowd) field.setLoadingChara(1);
}

void BusyGame::fastForward(int seconds) {
    constexpr int framesPerSecond = 20;
    for (int second = 0; second < seconds; ++second) {
        serve();
        // The clock moves on by the whole second at once; the twenty steps of 0.05 s then play
        // that second.
        host.clock.advance(1);
        for (int frame = 0; frame < framesPerSecond; ++frame) app().step(1.0 / framesPerSecond);
    }
}

void BusyGame::expectNoErrors() const {
    const auto errors = host.log.errors();
    // Only the first error is passed on.
    if (!errors.empty()) throw std::runtime_error(errors.front());
}

}  // namespace playtest
