// A window onto larger content, moved by dragging and by the mouse wheel. It glides on after a
// flick and springs back from beyond its ends.
#pragma once

#include "Engine/Ui/Pointer.h"

namespace quintrel {

/// Its own node is the viewport; give that a Mask.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// A child of the viewport. Content smaller than the viewport rests where its pivot says.
    Node* Content = nullptr;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    /// The share of a glide's speed that is left after one second.
    float DecelerationRate = 0.135f;

    bool IsDragging() const { return mDragging; }
    bool IsMoving() const { return mVelocity != Vec2{0} || mWheelLeft != Vec2{0}; }
    void StopMovement();
    /// Moves the content no further than its ends, leaving a drag or a glide undisturbed; answers how far.
    Vec2 MoveContent(Vec2 by);

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;
    virtual void OnScrolled() {}

private:
    Vec2 Axes() const { return {Horizontal ? 1 : 0, Vertical ? 1 : 0}; }
    /// How far the content would lie beyond its ends at that position.
    Vec2 Overshoot(Vec2 position) const;
    void Coast(int axis, float seconds);
    void RollWheel(float seconds);

    bool mDragging = false;
    Vec2 mGrabPoint{0};
    Vec2 mGrabPosition{0};
    Vec2 mLastPosition{0};
    Vec2 mVelocity{0};
    Vec2 mWheelLeft{0};
};

}  // namespace quintrel
