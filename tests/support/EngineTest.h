#pragma once

#include "engine/Application.h"
#include "engine/widgets/Canvas.h"
#include "platform/Display.h"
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

/// An application that draws for real, with `Codec` for its pictures and a canvas to show them.
template <class Codec>
class DrawnPicturesTest : public EngineTest {
protected:
    void SetUp() override {
        host.enableDrawing();
        codec = &host.services.provide<platform::PngCodec, Codec>();
        EngineTest::SetUp();
        canvas = &engine::makeCanvas(newObject(), 0).object();
    }

    /// The red at the middle of the screen.
    static int shownRed() { return *engine::app().captureScreen().at(640, 360); }

    Codec* codec = nullptr;
    engine::Object* canvas = nullptr;
};

}  // namespace support
