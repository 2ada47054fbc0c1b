// A title that grows and fades into view.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel {

class TitleAnima : public Component {
public:
    CanvasGroup* TitleGroup = nullptr;
    Node* TitleTran = nullptr;
    float StartScale = 0, EndScale = 1;
    float TitleScaleTime = 1;
    Curve TitleScaleCurve;
    float StartFade = 0, EndFade = 1;
    Curve TitleFadeCurve;
    float TitleMoveTime = 0;
    Curve TitleMoveCurve;
    /// Optional, with the state "Appear".
    Animator* TitleAnimator = nullptr;
    float RealPosY = 670;

    void InitUI() const;
    /// The callback runs when the fade ends.
    void PlayAnima(Action callback) const;
    void PlayMoveAnima() const;
    void PlayAnimator() const;
};

}  // namespace quintrel
