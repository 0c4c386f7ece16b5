#pragma once

#include "field/figures/FigureLook.h"

namespace poyorin {

class field_omochi;

struct chikuwaAnimeSetting : FigureLook {
    /// The animation ends after this many seconds; at 0 it goes on until it is stopped.
    float endTime = 0;
};

/// The mascot beside the tables. It frets while every plate is empty and potters about otherwise.
class field_chikuwa : public paraparaAnime {
public:
    Ref<Animator> anim;
    SpriteRef idleSprite;
    /// For empty plates, and for plates with food.
    std::vector<chikuwaAnimeSetting> slow;
    std::vector<chikuwaAnimeSetting> other;
    Ref<field_omochi> omochi;

    /// Every plate in use has run empty.
    void allEmptyFood();
    /// The first of them was filled again.
    void userClickHasFood();

    /// Ignored while another animation plays.
    void chikuwaStartAnime(const chikuwaAnimeSetting& setting);
    void stopAnime();

private:
    void onCreate() override;
    /// Picks an animation after a while.
    void startCikuwaAnimeCorutine();
    void standIdle();

    bool isAnime = false;
    bool isEmpty = false;
    bool isFirstLoad = true;
    bool isShowOmochiAndChikuwa = true;
    Routine chikuwaAnimeCorutine;
    Routine endAnimationCorutine;
};

}  // namespace poyorin
