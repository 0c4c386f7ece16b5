#include "scenes/FieldScene.h"

#include "engine/graphics/Camera.h"
#include "scenes/kit/Kit.h"

namespace poyorin {

void buildFieldScene(Object& scene) {
    scene.addChild("camera").add<Camera>().background = kit::meadow;
    Object& canvas = kit::canvas(scene, "interface", kit::Layer::panels);
    Object& window = kit::window(kit::modal(canvas, "welcome"), {760, 440});
    kit::titlePlate(window).text = "Poyorin";
    kit::closeButton(window);
    kit::picture(window, "poyorin", "chara/01/01_01_01").object().at(0, 80).sized(150, 150);
    kit::label(window, "text", {640, 90}).text =
        "ぽよりんの庭 포요린의 정원 สวนของโปโยริน <size=40>big</size> and wrapped words";
    window.find("text")->at(0, -40);
    kit::button(window, "ok", kit::Tone::green, {220, 72})
        .object()
        .at(0, -150)
        .getBelow<Text>()
        ->text = "Hello";
}

}  // namespace poyorin
