#pragma once

#include "VnAds/views/View.h"

namespace Vornelli::Ads {

/// A poster on one of the game's own buttons.
class Banner : public Component {
public:
    void Initialize(Button& button);
    /// Holds the animation, or lets it go on.
    void AnimationActive(bool isActive);
    virtual void ClickBtn() = 0;

protected:
    /// The button's banner of this kind, added if need be. One of another kind makes way for it.
    template <class Kind>
    static Kind& attach(Button& button) {
        if (auto* attached = button.object().get<Kind>()) return *attached;
        if (auto* other = button.object().get<Banner>()) other->destroyComponent();
        auto& banner = button.object().add<Kind>();
        banner.Initialize(button);
        return banner;
    }

    void show(const vnAdsInterContent& poster);

private:
    void onDestroy() override;

    Ref<Button> btn;
    Ref<Image> render;
    Routine animationCol;
};

/// Puts a banner on each of its buttons in turn, until there is none to be had.
class BannerButtons : public Component {
public:
    std::vector<Ref<Button>> btns;
    bool isReLoadOnEnable = false;

    /// Does nothing until there is a banner.
    void ReloadAds();

protected:
    /// Gets whether the button has a new banner.
    using Filled = std::function<void(bool)>;

    void onStart() override { restart(); }

private:
    virtual void fill(Ref<Button> button, Filled filled) = 0;

    void onEnable() override;
    void restart();
    Routine fillAll();

    Routine filling_;
};

}  // namespace Vornelli::Ads
