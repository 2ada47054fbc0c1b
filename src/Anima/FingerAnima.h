// The finger that points at what the player should tap next.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel {

/// Its own object covers the screen; the finger is a child of it.
class FingerAnima : public Component {
public:
    Node* FingerTran = nullptr;
    float FingerMoveTime = 1;
    Curve FingerMoveCurve;

    CanvasGroup* CurGroup() const { return GetNode().Get<CanvasGroup>(); }
    /// What it points at; null while it is stopped.
    const Node* TargetTran() const { return mTarget.Get(); }

    /// Swings without end between two distances from the target. At rotation 0 it points up from below.
    void PlayAnima(const Node* target, float offsetMax, float offsetMin, float rotation);
    void StopAnima();
    /// Shows it again after a dialog kept it hidden.
    void ShowFinger() const;

private:
    void OnRectSizeChanged() override { Swing(); }
    void Swing();

    Weak<const Node> mTarget;
    float mOffsetMax = 0, mOffsetMin = 0, mRotation = 0;
};

}  // namespace quintrel
