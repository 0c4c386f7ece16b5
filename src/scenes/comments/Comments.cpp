#include "scenes/comments/Comments.h"

#include "core/data/tables.h"
#include "engine/assets/Json.h"
#include "scenes/kit/Kit.h"
#include "ui/comments/commentManager.h"
#include "ui/comments/nikonikoText.h"

namespace poyorin {
namespace {

struct CommentSettings {
    /// Just under the coin counter. The next lane then runs along the wall of the room.
    float firstLaneFromTop = 0;
    int fontSize = 0;
    /// The tables refer to these by position: white, yellow, pink, mint, sky, lilac, peach, lime.
    std::vector<Color> colors;
};

READ_JSON_FIELDS(CommentSettings, firstLaneFromTop, fontSize, colors)

void buildLine(Object& object, const CommentSettings& settings) {
    constexpr float iconWidth = nikonikoTextLine::iconWidth;
    object.name = "line";
    object.anchored(anchor::topRight).hidden();
    object.at(0, nikonikoText::laneGap(screenSize.y) - settings.firstLaneFromTop);

    auto& line = object.add<nikonikoTextLine>();
    line.darkOutline = kit::cocoa;
    // Calms whatever the words pass over.
    Image& backing = kit::picture(object, "backing", "ui/chip");
    backing.color = kit::cocoa.withAlpha(0.38F);
    line.backing = backing.object();
    line.imgRender = kit::pictureFrame(object, "icon", {iconWidth - 6, iconWidth});
    line.imgRender->object().docked(anchor::left).at(-8, 6);

    Text& text = kit::outlined(kit::label(object, "text", {}, settings.fontSize));
    text.object().at(iconWidth, 0);
    text.alignment = anchor::left;
    text.wraps = false;
    text.staysInside = false;
    line.txtRender = text;
}

/// Every character's idle frame, by character id.
std::vector<SpriteRef> characterIcons() {
    std::vector<SpriteRef> icons;
    const auto frames = assets().requiredData<chara_spriteData>("chara/chara_spriteData");
    for (const chara_spritsContents& each : frames->chara) {
        const std::string& idle = each.idleImgName;
        icons.push_back(assets().sprite(fmt::format("chara/{}/{}", idle.substr(0, 2), idle)));
    }
    return icons;
}

}  // namespace

void buildComments(Object& scene) {
    const auto settings = assets().requiredData<CommentSettings>("scenes/comments");
    auto& ticker = kit::canvas(scene, "ticker", kit::Layer::ticker).add<nikonikoText>();
    ticker.canvas = ticker.object().get<Canvas>();
    ticker.lineTemplate = [settings](Object& line) { buildLine(line, *settings); };

    auto& manager = scene.addChild("comments").add<commentManager>();
    manager.nikonikoText = ticker;
    manager.txtColor = settings->colors;
    manager.sprites = characterIcons();
}

}  // namespace poyorin
