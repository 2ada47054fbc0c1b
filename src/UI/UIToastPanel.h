// A short message that slides in, stays a moment and slides out.
#pragma once

#include "Engine/Animation/Curve.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

/// A request for the message that is on show is ignored; any other replaces it.
class UIToastPanel : public BaseView {
public:
    CustomText* TipLabel = nullptr;
    Node* AnimaTran = nullptr;
    CanvasGroup* AnimaCanvasGroup = nullptr;
    float AnimaStartY = 100, AnimaEndY = -100;
    float AnimaMoveInTime = 0.5f, AnimaFadeInTime = 0.5f;
    float AnimaStayTime = 1;
    float AnimaMoveOutTime = 0.5f, AnimaFadeOutTime = 0.5f;
    Curve AnimaMoveInCurve, AnimaFadeInCurve, AnimaMoveOutCurve, AnimaFadeOutCurve;
    /// A message is showing.
    bool PlayAnima = false;

    void ShowUI(int textKey);
    void ShowUI(const std::string& text);
    void ShowUI() override;

private:
    void Leave();
};

}  // namespace quintrel
