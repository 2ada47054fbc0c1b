/*
 * Moves and fades the child inside a list cell, leaving the cell's own place to the list. Position
 * tweens belong to the child's node and fades to its CanvasGroup, so each has to be stopped on its
 * own target.
 */
#include "Championship/GoldLeagueItemBase.h"

#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr float kSlideTime = 16.0f / 30, kFadeTime = 4.0f / 30;
constexpr float kDropTime = 0.15f;

}  // namespace

void GoldLeagueItemBase::ScrollCellIndex(int idx, const std::any& content) {
    ScrollIndexCallbackBase::ScrollCellIndex(idx, content);
    // A recycled cell may still be shifted or hidden from its last row.
    ShowSelf();
}

void GoldLeagueItemBase::ShowSelf() const {
    GameTool::SetGroupState(CurGroup, true);
    KillTweens(CurRect());
    CurRect().At(Vec2{0});
}

void GoldLeagueItemBase::HideSelf() const {
    KillTweens(*CurGroup);
    GameTool::SetGroupState(CurGroup, false);
}

void GoldLeagueItemBase::PlayMoveInAnima(int index, Action callback, float delay) const {
    KillTweens(CurRect());
    // Set at once, so the row waits out of view during its delay. With index 3 and delay 0.1 it
    // starts after 0.2 seconds.
    CurRect().AnchoredPosition.x = Screens().GetRootSize().x;
    TweenAnchoredX(CurRect(), 0, kSlideTime)
        .Ease(MoveCurve)
        .Delay(static_cast<float>(index) * kStagger + delay)
        .OnComplete(std::move(callback));
    KillTweens(*CurGroup);
    CurGroup->Alpha = 0;
    TweenFade(*CurGroup, 1, kFadeTime).Delay(delay);
}

void GoldLeagueItemBase::PlayDropDownAnima(float offset) {
    KillTweens(CurRect());
    AddRank(offset > 0);
    // Counted from the present position: an offset of 20 lowers y by 160.
    TweenAnchoredY(CurRect(), CurRect().AnchoredPosition.y - offset - kRowPitch, kDropTime);
}

}  // namespace quintrel
