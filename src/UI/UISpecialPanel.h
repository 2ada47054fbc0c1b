// Offers a special level after every fifth normal one. Its close callback is for skipping the offer.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class UISpecialPanel : public BaseView {
public:
    Button* PlayBtn = nullptr;
    Button* SkipBtn = nullptr;
    /// Of the Play and the Skip button.
    CanvasGroup* ClaimGroup = nullptr;
    CanvasGroup* SkipGroup = nullptr;
    ParticleSystem* CaidaiLFx = nullptr;
    ParticleSystem* CaidaiRFx = nullptr;
    ParticleSystem* IconFx = nullptr;
    float ClaimFadeInTime = 0.5f, ClaimScaleTime = 0.5f;
    Curve ClaimScaleCurve;
    float SkipDelayTime = 0, SkipFadeInTime = 0.5f;

    void ShowUI() override;
    void CloseUI() override;

private:
    void OnCreate() override;
    void OnClickPlayBtn();
    void OnClickSkipBtn();
};

}  // namespace quintrel
