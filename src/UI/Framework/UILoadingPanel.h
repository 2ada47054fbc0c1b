// Covers the main scene while it starts, and carries the start-up scene's bar on to its end.
#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class UILoadingPanel : public BaseView {
public:
    static constexpr float kFull = 100;
    /// Points a second.
    static constexpr float kFillSpeed = 90;

    Slider* slider = nullptr;
    Image* LogoImg = nullptr;
    CustomText* LoadingLabel = nullptr;
    Canvas* CurCanvas = nullptr;
    /// The bar stands still: the screen has not been shown yet, or has handed over.
    bool StartClose = true;

    /// The bar's place from 0 to kFull, shared by both scenes.
    static float& curprogress();

    void ShowUI() override;
    /// Hands over to the first screen, and lingers behind it while that fades in.
    void StartCloseAnima();
    void StopAnima() { StopAllRoutines(); }

private:
    void OnUpdate() override;
};

}  // namespace quintrel
