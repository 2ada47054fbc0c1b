// The band at the bottom of the screen behind the host's banner ad.
#pragma once

#include "Engine/Graphics/Camera.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class UIBanner : public BaseView {
public:
    Camera* UICamera = nullptr;
    /// Centred on the bottom edge, so half of it shows.
    Node* bannerBg = nullptr;

    /// Sizes the band from the screen's density and the host's banner.
    void InitBanner() const;
    /// A band that stands still.
    bool MayRest() const override { return true; }
    /// Shows the host's banner too.
    void ShowUI() override;
    /// Shows both unless they are showing, once the player is past the first level.
    void ShowWhenDue();
    /// Hides the host's banner too, which CloseUI leaves alone.
    void CloseBanner();
    void OnBannerLoad() { BaseView::ShowUI(); }

private:
    float HeightInPixels() const;
    /// How far a screen point lies inside the object's nearest edges.
    Vec2 DistanceFromEdges(Vec2 screenPoint) const;
};

}  // namespace quintrel
