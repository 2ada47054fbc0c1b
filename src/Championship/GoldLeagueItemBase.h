// How a cell of the standings comes, goes and makes way. The list places the cell's own object; these
// motions move what lies inside it.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Ui/Canvas.h"
#include "RecycledList/ScrollIndexCallbackBase.h"

namespace quintrel {

class GoldLeagueItemBase : public ScrollIndexCallbackBase {
public:
    /// From one row to the next.
    static constexpr float kRowPitch = 140;
    /// Between the slide-ins of two neighbours.
    static constexpr float kStagger = 1.0f / 30;

    /// On the child that holds all that is drawn.
    CanvasGroup* CurGroup = nullptr;
    Curve MoveCurve;

    Node& CurRect() const { return CurGroup->GetNode(); }

    void ScrollCellIndex(int idx, const std::any& content) override;
    /// At rest in its place.
    void ShowSelf() const;
    void HideSelf() const;
    /// Slides in from the right, as the `index`-th of the rows in view.
    void PlayMoveInAnima(int index, Action callback, float delay) const;
    /// The player has overtaken it.
    void PlayDropDownAnima(float offset);
    virtual void AddRank(bool /*changeBg*/) {}
};

}  // namespace quintrel
