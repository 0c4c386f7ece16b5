/*
 * Picks one page by the stored status and hands clicks on the caution and review buttons to
 * `testFlightDirection::instance`.
 */
#include "core/startup/testFlight.h"

#include "core/startup/testFlightDirection.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/widgets/Button.h"

namespace poyorin {

void testFlight::openingEvent() {
    showOnly(coution->object());
}

void testFlight::onCreate() {
    opening->onClick.add(this, &testFlight::openingEvent);
    coution->onClick.add(this, [] { testFlightDirection::instance->loadFieldSean(); });
    reviewBtn->onClick.add(this, [] { testFlightDirection::instance->clickReviewBtn(); });

    KeyValueStore& store = keyValueStore();
    if (!store.hasKey(testFlightPrfx)) {
        showOnly(opening->object());
        // Stored as soon as the greeting shows, so the next start goes to the caution even if
        // nobody clicked.
        store.setInt(testFlightPrfx, running);
    } else if (store.getInt(testFlightPrfx) == running) {
        showOnly(coution->object());
    } else if (store.getInt(testFlightPrfx) == ended) {
        showOnly(*ending);
    }
}

// Compares addresses, so a page that is not one of the three hides them all.
void testFlight::showOnly(const Object& page) {
    for (Object* each : {&opening->object(), &coution->object(), ending.get()}) {
        each->setActive(each == &page);
    }
}

}  // namespace poyorin
