/*
 * Brings a title in either by tweens or by its animator. InitUI sets the starting scale and alpha,
 * from which PlayAnima tweens to the end values.
 */
#include "Anima/TitleAnima.h"

#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"

namespace quintrel {

void TitleAnima::InitUI() const {
    // The fade runs on the group and the scale and move on the node, so both are cleared.
    KillTweens(*TitleGroup);
    KillTweens(*TitleTran);
    GameTool::SetGroupState(TitleGroup, false);
    TitleGroup->Alpha = StartFade;
    TitleTran->SetScale(StartScale);
    if (TitleAnimator) TitleAnimator->Park("Appear");
}

void TitleAnima::PlayAnima(Action callback) const {
    TweenScale(*TitleTran, EndScale, TitleScaleTime).Ease(TitleScaleCurve);
    // The fade takes TitleScaleTime too, so it ends together with the scaling.
    TweenFade(*TitleGroup, EndFade, TitleScaleTime)
        .Ease(TitleFadeCurve)
        .OnComplete([this, callback = std::move(callback)] {
            GameTool::SetGroupState(TitleGroup, true);
            Call(callback);
        });
}

void TitleAnima::PlayMoveAnima() const {
    TweenAnchoredPosition(*TitleTran, {0, RealPosY}, TitleMoveTime).Ease(TitleMoveCurve);
}

void TitleAnima::PlayAnimator() const {
    GameTool::SetGroupState(TitleGroup, true);
    if (TitleAnimator) TitleAnimator->Restart("Appear");
}

}  // namespace quintrel
