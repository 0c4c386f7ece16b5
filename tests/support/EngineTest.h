#pragma once

#include "support/Driver.h"
#include "support/StrictTest.h"

namespace support {

/// A test that launches an application of its own making.
using DriverTest = StrictTest<Driver>;

/// A running application with an empty scene and the shipped assets.
class EngineTest : public DriverTest {
protected:
    void SetUp() override {
        launch([] {});
    }

    /// A new active object of the scene.
    static engine::Object& newObject(std::string name = "object") {
        return engine::app().world().sceneRoot().addChild(std::move(name));
    }
};

}  // namespace support
