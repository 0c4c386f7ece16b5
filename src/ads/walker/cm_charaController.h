#pragma once

#include "core/data/downloads.h"
#include "engine/input/Handlers.h"
#include "field/figures/FieldGift.h"

namespace poyorin {

class cm_chara;

/// Sends a walker across the field with the icon of another of the maker's apps. A tap on it pays
/// like a present and opens that app's store page.
class cm_charaController : public Component, public FieldGift, public TapHandler {
public:
    /// Hidden until its picture has been downloaded.
    Ref<cm_chara> chara;
    Ref<TapArea> col;

    void init(Ref<Object> labelHolder, Ref<field_howGetMoney> label,
              std::vector<Ref<Object>> route);
    /// Just beyond the right edge of the screen.
    static Vec2 firstLoadPos();
    void startMoveChara();
    void destroyObj();

private:
    void onCreate() override;
    void onStart() override { run(arrive()); }
    void onPause(bool paused) override;
    void onTap() override;

    Routine arrive();
    void chooseNextApp();
    Routine visitStore();
    void charaMoveFinish() { destroyObj(); }

    std::vector<Ref<Object>> movePositions;
    std::shared_ptr<const bunneyInfo> info;
    std::size_t targetIconCount = 0;
    SpriteRef picture_;
    Routine tapSequence_;
};

}  // namespace poyorin
