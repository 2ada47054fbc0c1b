// Darkens the game for a moment while the host starts an ad.
#pragma once

#include "UI/Base/BaseView.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class UIADLoading : public BaseView {
public:
    enum class Kind { Interstitial = 0, Video = 1 };

    CustomText* LoadingText = nullptr;
    CanvasGroup* MaskGroup = nullptr;

    using BaseView::ShowUI;
    /// The callback is what starts the ad.
    void ShowUI(Kind type, Action callback);
    void CloseUI() override;
    /// Runs the callback a moment later.
    void StopVideo(Action callback);

private:
    Routine AnimateDots();
    Routine PlayAd(Kind type, Action startAd);
};

}  // namespace quintrel
