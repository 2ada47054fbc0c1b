// Tweens: timed changes that read as a chain bound to their target.
//
//     TweenScale(*DialogTran, 1, kPopTime).Ease(DialogTranCurve).OnComplete([this] { ... });
//
// A tween goes on while its target is inactive and dies with it. It reads its start value when its
// delay ends, and eases out-quad unless told otherwise.
#pragma once

#include <memory>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Node.h"

namespace quintrel {

class Camera;
class CanvasGroup;
class LayoutElement;
class Slider;
class Tinted;
struct TweenState;

/// A handle to a running tween. Dropping it leaves the tween running; once that has ended it does nothing.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class LoopMode { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

    /// The curve's whole length, however long, is fitted to the tween's duration.
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// It moves for show only, as a pointer that beckons does, and may slow with a screen at rest.
    Tween Ambient() const;
    /// When the delay ends.
    Tween OnStart(Action callback) const;
    /// After every step, the last included.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    void TogglePause() const;
    /// Ends it where it is; no callback runs.
    void Kill() const;
    /// Jumps to its end and runs its callbacks now. An endless tween just ends.
    void Complete() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> mState;
};

// A node and each of its components are separate targets.
void KillTweens(const Entity& target);
void CompleteTweens(const Entity& target);
bool IsTweening(const Entity& target);

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredX(Node& node, float to, float seconds);
Tween TweenAnchoredY(Node& node, float to, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween TweenWorldPosition(Node& node, Vec2 to, float seconds);
Tween TweenWorldX(Node& node, float to, float seconds);
Tween TweenWorldY(Node& node, float to, float seconds);
/// From where it is through the local points, on a Catmull-Rom curve at an even pace. The pace is
/// measured at `resolution` samples a segment.
Tween TweenLocalPath(Node& node, std::vector<Vec2> points, float seconds, int resolution = 10);
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
/// Through every angle between the two, also beyond a full turn.
Tween TweenRotation(Node& node, float toDegrees, float seconds);
Tween TweenSizeDelta(Node& node, Vec2 to, float seconds);

Tween TweenFade(CanvasGroup& group, float to, float seconds);
Tween TweenFade(Tinted& visual, float to, float seconds);
Tween TweenColor(Tinted& visual, Color to, float seconds);
Tween TweenPreferredSize(LayoutElement& element, Vec2 to, float seconds);
Tween TweenSlider(Slider& slider, float to, float seconds);
Tween TweenOrthographicSize(Camera& camera, float to, float seconds);

/// Hands `apply` every step of a number; `target` is what it dies with and is killed by.
Tween TweenValue(const Entity& target, float from, float to, float seconds, std::function<void(float)> apply);
/// The same in whole numbers, rounded to the nearest.
Tween TweenInt(const Entity& target, int from, int to, float seconds, std::function<void(int)> apply);

}  // namespace quintrel
