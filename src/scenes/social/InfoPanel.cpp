/*
 * Builds the settings panel: three round switches and the language picker on the left, a column of
 * three link buttons on the right and the version text at the bottom. buildInfoPanel makes the
 * panel and its window, and the helpers store each button, icon and sprite in the infoPanel
 * component. Nothing here handles a click; the widgets are only made and handed over.
 */
#include "ui/info/infoPanel.h"

#include "core/poyorinLangs.h"
#include "engine/assets/Assets.h"
#include "scenes/kit/LanguagePicker.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/social/Social.h"
#include "scenes/social/SocialLines.h"

namespace poyorin {
namespace {

void buildSwitch(infoPanel& panel, Object& row, infoPanel::btnIdx which, std::string name,
                 int line) {
    // One index picks both the array slot and the place in the row: 0 lands at x -150, 1 at 0 and
    // 2 at 150. A new value in btnIdx therefore needs room in the arrays and in the well.
    const auto index = std::size_t(which);
    Button& button = kit::roundButton(row, std::move(name), "roundWhite", "soundOn", 104);
    Object& face = button.object().at(150 * (float(index) - 1), 20);
    panel.controlBtn[index] = button;
    panel.controlBtnRender[index] = face.find("icon")->get<Image>();
    // The label is named after face.name because the parameter was moved into the button above and
    // can no longer be relied on.
    kit::line(kit::label(row, face.name + "Label", {144, 40}, 24), line)
        .object()
        .at(face.localPosition.x, -56);
}

void buildSettings(infoPanel& panel, Object& window) {
    Object& well = kit::box(window, "settings", "well", {500, 320}).object().at(-166, 4);
    Object& row = well.addChild("switches").at(0, 56);
    buildSwitch(panel, row, infoPanel::btnIdx::BGM, "music", socialLine::music);
    buildSwitch(panel, row, infoPanel::btnIdx::SE, "sounds", socialLine::sounds);
    buildSwitch(panel, row, infoPanel::btnIdx::COMMENT, "comments", socialLine::chatter);
    // Both sound switches show a loudspeaker; the note tells them apart.
    kit::picture(*row.find("music"), "note", "ui/icon/music").object().sized(42, 42).at(40, 36);
    // The sprites lie in pairs, on before off, with sound first and comments second. Code that
    // picks one by position depends on this order.
    panel.controlBtnSprite = {
        assets().sprite("ui/icon/soundOn"), assets().sprite("ui/icon/soundOff"),
        assets().sprite("ui/icon/commentOn"), assets().sprite("ui/icon/commentOff")};
    kit::languagePicker(well).at(0, -98);
}

void buildLinks(infoPanel& panel, Object& window) {
    Object& column = window.addChild("links").at(264, 4);
    // The layout places the buttons, so the links get no position of their own and the order of
    // the calls below is their order from the top.
    column.add<RowLayout>(28.0F, RowLayout::Direction::down);
    const auto link = [&](std::string name, kit::Tone tone, const char* icon, int line) -> Button& {
        Button& button = kit::iconButton(column, std::move(name), tone, {300, 88}, icon);
        kit::line(*button.object().getBelow<Text>(), line);
        return button;
    };
    panel.appStoreUrlBtn =
        link("review", kit::Tone::coral, "star", poyorinLangs::SHARE::APP_BTN.id);
    panel.shareBtn = link("share", kit::Tone::blue, "share", poyorinLangs::SHARE::COIN_BTN.id);
    panel.InfoBtn = link("contact", kit::Tone::green, "mail", socialLine::contact);
}

}  // namespace

void buildInfoPanel(Object& scene) {
    auto& panel = kit::panelHolder(scene, "info").add<infoPanel>();
    Object& window = kit::panelFrame(panel, panelName::info, socialLine::settings, {910, 460});
    buildSettings(panel, window);
    buildLinks(panel, window);
    // The label gets no text here, just its look and place; the panel receives it as gameVersion.
    panel.gameVersion = kit::label(window, "version", {600, 36}, 20);
    panel.gameVersion->color = kit::softCocoa;
    panel.gameVersion->object().at(0, -188);
}

}  // namespace poyorin
