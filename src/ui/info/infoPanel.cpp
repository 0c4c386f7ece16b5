/*
 * Connects the buttons of the information panel to the managers that do the work, and shows the
 * state of three switches. Opening the panel reads the switches from the sound and comment
 * managers; changing one updates the local copy and the icons first and then tells the manager.
 * The address of the information page is also put together here.
 */
#include "ui/info/infoPanel.h"

#include "VornelliLangManager/VornelliLangManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/comments/commentManager.h"

namespace poyorin {
namespace {

/// Percent-encodes what no address may hold, and the characters of `also`.
std::string escaped(std::string_view text, std::string_view also = "") {
    // The percent sign is not in this list, so escapes that an address already holds are kept
    // unless `also` names it.
    constexpr std::string_view forbidden = "\"<>\\^`{|}";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain = byte > ' ' && byte < 0x7f && forbidden.find(c) == forbidden.npos &&
                             also.find(c) == also.npos;
        // Each byte is encoded by itself: a space becomes %20, and "é" in UTF-8 becomes %C3%A9.
        result += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return result;
}

void openInformationPage() {
    const std::string& page = gameManager::instance->InfomationUrl();
    if (page.empty()) {
        logWarning("The information page has no address");
        return;
    }
    const platform::DeviceFacts& facts = app().facts();
    // In the operating system's name, #, %, & and + would change how the query is read, so they
    // are encoded there too.
    app().openUrl(fmt::format("{}?device={}&os={}&version={}", escaped(page), facts.platformName(),
                              escaped(facts.operatingSystem, "#%&+"), escaped(facts.version)));
}

}  // namespace

void infoPanel::onCreate() {
    menuPanel::onCreate();
    appStoreUrlBtn->onClick.add(this, [] { gameManager::instance->hyoukaChoser({}); });
    shareBtn->onClick.add(this, [] { gameManager::instance->socialShareChoser({}); });
    InfoBtn->onClick.add(this, openInformationPage);
    controlBtn[std::size_t(btnIdx::BGM)]->onClick.add(this, &infoPanel::clickBgmBtn);
    controlBtn[std::size_t(btnIdx::SE)]->onClick.add(this, &infoPanel::clickSeBtn);
    controlBtn[std::size_t(btnIdx::COMMENT)]->onClick.add(this, &infoPanel::clickCommentBtn);
    // The settings may have changed while the panel was closed, so they are read at each opening.
    wrap->get<PanelInner>()->myOnEnable.add(this, &infoPanel::readSwitches);

    showVersion();
    // The language is switched from this very panel, while these two are in view.
    Vornelli::lang::VornelliLangManager::OnChangeLangage().add(this, [this](const auto&) {
        run(after(0, [this] {
            showVersion();
            gameManager::instance->refreshShareEventBtn();
        }));
    });
}

void infoPanel::changeBtnSprite(btnIdx btn, bool on) {
    const spriteIdx sound = on ? spriteIdx::on_sound : spriteIdx::off_sound;
    const spriteIdx comment = on ? spriteIdx::on_comment : spriteIdx::off_comment;
    // The two sound switches share one pair of sprites; COMMENT has a pair of its own.
    controlBtnRender[std::size_t(btn)]->sprite =
        controlBtnSprite[std::size_t(btn == btnIdx::COMMENT ? comment : sound)];
}

// Both arguments are bools, effects before music, so a call that swaps them still compiles.
void infoPanel::snapShotDirection(bool se, bool bgm) {
    onSe = se;
    onBgm = bgm;
    showSwitches();
    soundManager::instance->snapShotDirection(se, bgm);
}

void infoPanel::commentDirection(bool on) {
    onCommnet = on;
    showSwitches();
    commentManager::instance->setActive(on);
}

void infoPanel::readSwitches() {
    onSe = soundManager::instance->onSe;
    onBgm = soundManager::instance->onBgm;
    onCommnet = commentManager::instance->onComment;
    showSwitches();
}

void infoPanel::showSwitches() {
    changeBtnSprite(btnIdx::BGM, onBgm);
    changeBtnSprite(btnIdx::SE, onSe);
    changeBtnSprite(btnIdx::COMMENT, onCommnet);
}

void infoPanel::showVersion() {
    gameVersion->text = poyorinLangs::GAME_VER.load() + " : " + app().facts().version;
}

}  // namespace poyorin
