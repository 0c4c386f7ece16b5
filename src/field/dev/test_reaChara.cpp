/*
 * Finds the tables by object name on start and has six of them set out.
 */
#include "field/dev/test_reaChara.h"

#include "field/tables/field_setFood.h"

namespace poyorin {

void test_reaChara::onStart() {
    const Ref<Object> tables = findByName("eat_space");
    logInfo("{}", tables->name);
    setFood = tables->get<field_setFood>();
    setFood->setTable(6, false);
}

}  // namespace poyorin
