#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

class popUp;

/// What the pop-up frame shows: one thing with its name, description and picture. It is on the
/// back-key stack for as long as it is shown.
class popUpContents : public Component, public IAndroidBackBtn {
public:
    Ref<poyorin::popUp> popUp;
    /// Optional; it closes the pop-up.
    Ref<Button> btn;
    Ref<Text> nameTxt;
    Ref<Text> discTxt;
    Ref<Image> sprite;
    Event<> closePopUpEvent;

    /// Fills the pop-up from that row of its table and puts it in the frame.
    virtual void createContents(int key) = 0;
    void showContents();
    void closePopUp() { closePopUpEvent(); }
    void Close() override { closePopUp(); }

protected:
    /// An override calls this first.
    void onCreate() override;
    void describe(std::string name, std::string description, SpriteRef picture);

private:
    void onEnable() override { AndroidBackBtn::Add(this); }
    void onDisable() override { AndroidBackBtn::Remove(this); }
};

}  // namespace poyorin
