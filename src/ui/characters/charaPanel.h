#pragma once

#include "ui/menu/menuPanel.h"

namespace poyorin {

class createCharaPopUp;
class menuPanelIcons;

using charaPanel_inner = PanelInner;

/// The book of the characters that the player has met.
class charaPanel : public menuPanel {
public:
    /// By character id.
    std::vector<Ref<menuPanelIcons>> icons;
    Ref<Text> getCharaCount;
    Ref<Text> totalCharaCount;
    /// Tells how to meet more, for as long as there are more.
    Ref<Object> hint;
    Ref<createCharaPopUp> popUp;
    Ref<charaPanel_inner> inner;

private:
    void onCreate() override;
    void myOnEnable();
    void newIconEvent(contentsType kind, int id, bool isShow);
    void clickIcon(menuPanelIcons& icon);
    void showMetCount();
};

}  // namespace poyorin
