/*
 * Handlers for the pointer and wheel either place the content directly or leave a velocity or a
 * wheel distance, which OnLateUpdate works off once a frame. While a drag lasts, that update only
 * measures speed; after it, the wheel rolls and each axis coasts. Overshoot is the shared measure
 * of the ends for dragging, wheel, glide and spring, so a change to it changes all of them.
 */
#include "Engine/Ui/ScrollView.h"

#include <cmath>

#include "Engine/Core/Application.h"

namespace quintrel {
namespace {

constexpr float kUnitsPerNotch = 180;
/// Rates of exponential approach, per second.
constexpr float kWheelRate = 18;
constexpr float kSpringRate = 14;
constexpr float kEdgeBrakeRate = 30;
constexpr float kSpeedTrackingRate = 20;
/// Below these a movement cannot be seen, and ends.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
/// How readily the content follows a finger beyond its end.
constexpr float kStretch = 0.5f;

// The share of the remaining way to cover in this time, whatever the frame rate: at rate 18, a
// frame of 1/60 s covers about 26 percent.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::StopMovement() {
    mVelocity = mWheelLeft = Vec2{0};
}

Vec2 ScrollView::MoveContent(Vec2 by) {
    const Vec2 wanted = Content->AnchoredPosition + by * Axes();
    const Vec2 moved = wanted - Overshoot(wanted) - Content->AnchoredPosition;
    Content->AnchoredPosition += moved;
    // Both remembered positions move along, so a drag goes on from the new place and its measured
    // speed leaves this shift out.
    mGrabPosition += moved;
    mLastPosition += moved;
    OnScrolled();
    return moved;
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = GetNode().LocalRect();
    const Vec2 size = glm::max(Content->Size(), view.Size());
    // With a view from 0 to 100 and content 300 long, the lower edge may lie from -200 to 0; at 30
    // the result is 30, at -250 it is -50.
    const Vec2 min =
        Content->LocalPosition() + (position - Content->AnchoredPosition) - size * Content->Pivot();
    return (min - glm::clamp(min, glm::min(view.Max - size, view.Min), view.Min)) * Axes();
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = event.LocalTo(GetNode());
    if (!point) return;
    mDragging = true;
    mGrabPoint = *point;
    mGrabPosition = mLastPosition = Content->AnchoredPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = event.LocalTo(GetNode());
    if (!mDragging || !point) return;
    const Vec2 wanted = mGrabPosition + (*point - mGrabPoint) * Axes();
    const Vec2 beyond = Overshoot(wanted);
    // The further out, the less it gives; never more than the viewport's size.
    const Vec2 view = glm::max(GetNode().Size(), Vec2{1});
    // In a view 400 long, 100 beyond the end gives 50 / (1 + 50 / 400), about 44.
    const Vec2 given = beyond * kStretch / (1.0f + glm::abs(beyond) * kStretch / view);
    Content->AnchoredPosition = wanted - beyond + given;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    mDragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (mDragging) return;
    mVelocity = Vec2{0};
    mWheelLeft += (Vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * kUnitsPerNotch;
}

void ScrollView::OnDisable() {
    mDragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = App().DeltaTime();
    if (!Content || seconds <= 0) return;
    if (mDragging) {
        // A finger that rests before letting go lets this speed fade, so no flick follows.
        const Vec2 speed = (Content->AnchoredPosition - mLastPosition) / seconds;
        mVelocity = Lerp(mVelocity, speed, Approach(kSpeedTrackingRate, seconds));
    } else {
        RollWheel(seconds);
        Coast(0, seconds);
        Coast(1, seconds);
    }
    mLastPosition = Content->AnchoredPosition;
    OnScrolled();
}

void ScrollView::RollWheel(float seconds) {
    if (mWheelLeft == Vec2{0}) return;
    const Vec2 step = mWheelLeft * Approach(kWheelRate, seconds);
    // When an end swallows part of the step, the rest of the wheel's distance is dropped.
    const bool blocked = glm::distance(MoveContent(step), step) > kRestDistance;
    mWheelLeft -= step;
    if (blocked || glm::length(mWheelLeft) < kRestDistance) mWheelLeft = Vec2{0};
}

void ScrollView::Coast(int axis, float seconds) {
    float& position = Content->AnchoredPosition[axis];
    float& velocity = mVelocity[axis];
    const float beyond = Overshoot(Content->AnchoredPosition)[axis];
    if (std::abs(beyond) > kRestDistance) {
        velocity *= 1 - Approach(kEdgeBrakeRate, seconds);
        position -= beyond * Approach(kSpringRate, seconds);
    } else {
        velocity *= std::pow(DecelerationRate, seconds);
        // The last half unit is taken back at once, so the content rests exactly on its end.
        position -= beyond;
    }
    if (!Inertia || std::abs(velocity) < kRestSpeed) velocity = 0;
    position += velocity * seconds;
}

}  // namespace quintrel
