#pragma once

#include "engine/graphics/Sprite.h"
#include "ui/menu/menuPanel.h"

namespace poyorin {

/// The switches, the ways to share and to review, the maker's page and the version.
class infoPanel : public menuPanel {
public:
    enum class btnIdx { BGM, SE, COMMENT };
    enum class spriteIdx { on_sound, off_sound, on_comment, off_comment };

    Ref<Button> appStoreUrlBtn;
    Ref<Button> shareBtn;
    Ref<Button> InfoBtn;
    /// By `btnIdx`.
    std::array<Ref<Button>, 3> controlBtn;
    std::array<Ref<Image>, 3> controlBtnRender;
    /// By `spriteIdx`.
    std::array<SpriteRef, 4> controlBtnSprite;
    Ref<Text> gameVersion;

    void clickBgmBtn() { snapShotDirection(onSe, !onBgm); }
    void clickSeBtn() { snapShotDirection(!onSe, onBgm); }
    void clickCommentBtn() { commentDirection(!onCommnet); }
    void changeBtnSprite(btnIdx btn, bool on);
    /// These show, apply and store.
    void snapShotDirection(bool se, bool bgm);
    void commentDirection(bool on);

private:
    void onCreate() override;
    void readSwitches();
    void showSwitches();
    void showVersion();

    bool onBgm = true;
    bool onSe = true;
    bool onCommnet = true;
};

}  // namespace poyorin
