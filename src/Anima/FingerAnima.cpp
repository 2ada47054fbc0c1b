/*
 * Moves the finger by a chain of one-way tweens. PlayAnima stores the target and offsets, and
 * Swing puts the finger at the far offset, moves it to the near one and calls itself when done.
 * StopAnima breaks the chain.
 */
#include "Anima/FingerAnima.h"

#include "Data/GlobalData.h"
#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"

namespace quintrel {

void FingerAnima::PlayAnima(const Node* target, float offsetMax, float offsetMin, float rotation) {
    mTarget = target;
    mOffsetMax = offsetMax;
    mOffsetMin = offsetMin;
    mRotation = rotation;
    GetNode().SetActive(true);
    Swing();
}

// Each swing looks the target up again, so the finger follows a target that moves.
void FingerAnima::Swing() {
    const auto point = mTarget ? GetNode().WorldToLocal(mTarget->WorldPosition()) : std::nullopt;
    if (!point) return;
    GameTool::SetGroupState(CurGroup(), true);
    // Only the alpha is cleared, so the swing goes on unseen until ShowFinger.
    if (GlobalData::AttDialogShowing()) CurGroup()->Alpha = 0;

    KillTweens(*FingerTran);
    FingerTran->Rotation = mRotation;
    // The finger's own downward axis: (0, -1) at rotation 0, which places it below the target.
    const Vec2 away = -Affine::Of(Vec2{0}, mRotation, Vec2{1}).Y;
    FingerTran->At(*point + away * mOffsetMax);
    TweenAnchoredPosition(*FingerTran, *point + away * mOffsetMin, FingerMoveTime)
        .Ease(FingerMoveCurve)
        .Ambient()
        .OnComplete([this] { Swing(); });
}

void FingerAnima::StopAnima() {
    KillTweens(*FingerTran);
    // Without a target, Swing on a resize and ShowFinger both do nothing, so neither can bring a
    // stopped finger back.
    mTarget = {};
    GameTool::SetGroupState(CurGroup(), false);
    GetNode().SetActive(false);
}

void FingerAnima::ShowFinger() const {
    if (mTarget) GameTool::SetGroupState(CurGroup(), true);
}

}  // namespace quintrel
