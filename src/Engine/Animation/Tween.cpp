/*
 * Turns calls such as TweenScale into tweens that the application's tween player runs. Each gives
 * the player a target, a duration and a function that, when the tween begins, reads the start
 * value and returns the step to be called with the eased share. The handle refers weakly to the
 * tween's state: the chained calls write their settings into it and return the handle again. Most
 * of the functions below choose between writing a field directly and going through a getter and a
 * setter.
 */
#include "Engine/Animation/Tween.h"

#include <cmath>

#include "Engine/Animation/Path.h"
#include "Engine/Animation/TweenPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Slider.h"

namespace quintrel {
namespace {

/// A tween of whatever `get` reads and `set` writes.
template <class T, class Get, class Set>
Tween TweenProperty(const Entity& target, T to, float seconds, Get get, Set set) {
    // There are two stages. The outer function is called when the tween begins, and only then is
    // the start value read; the inner one keeps that value and writes each step. Getter and setter
    // are copied into both, so whatever they refer to must live as long as the target.
    return App().GetTweens().Start(target, seconds, [=]() -> TweenState::Step {
        // The end value is written as given: callers compare against it.
        return [=, from = T{get()}](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
    });
}

/// A tween of a plain field of the target.
template <class T>
Tween TweenField(const Entity& target, T& field, T to, float seconds) {
    // The field is captured by reference, so it has to be part of the target: the tween ends with
    // the target and never writes to a field that is gone.
    return TweenProperty(
        target, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

/// A tween of what a getter and a setter of the target stand for.
template <class Target, class T, class Setter>
Tween TweenAccessor(Target& target, T (Target::*get)() const, Setter set, T to, float seconds) {
    // The binding holds a plain pointer to the target. Going through the setter lets it do
    // whatever else a change of the value calls for, which a write to a field would skip.
    return TweenProperty(target, to, seconds, std::bind_front(get, &target), std::bind_front(set, &target));
}

Tween TweenWorldAxis(Node& node, int axis, float to, float seconds) {
    const auto set = [&node, axis](float value) {
        // The position is read afresh at every step and only one axis replaced, so that something
        // else may move the node along the other axis meanwhile.
        Vec2 position = node.WorldPosition();
        position[axis] = value;
        node.SetWorldPosition(position);
    };
    return TweenProperty(
        node, to, seconds, [&node, axis] { return node.WorldPosition()[axis]; }, set);
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // When the state is gone the change is not run, which makes every setting and command on an
    // ended or empty handle harmless to call.
    if (const auto state = mState.lock()) change(*state);
    return *this;
}

Tween Tween::Ease(Curve curve) const {
    // Capturing by reference and moving out of it is fine here, since the change runs within this
    // call or not at all.
    return With([&](TweenState& state) { state.Ease = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
    return With([&](TweenState& state) {
        // The count is stored as given, kForever included.
        state.Loops = count;
        state.Mode = mode;
    });
}

Tween Tween::Ambient() const {
    return With([](TweenState& state) { state.Ambient = true; });
}

Tween Tween::OnStart(Action callback) const {
    // There is one callback of each kind: a second call replaces the first.
    return With([&](TweenState& state) { state.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](TweenState& state) { state.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenState& state) { state.OnComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = mState.lock();
    return state && state->Alive();
}

void Tween::TogglePause() const {
    With([](TweenState& state) { state.Paused = !state.Paused; });
}

void Tween::Kill() const {
    // This only marks the state as ended; the value stays as the last step left it.
    With([](TweenState& state) { state.Ended = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

void KillTweens(const Entity& target) {
    for (const Tween& tween : App().GetTweens().Of(target)) tween.Kill();
}

void CompleteTweens(const Entity& target) {
    for (const Tween& tween : App().GetTweens().Of(target)) tween.Complete();
}

bool IsTweening(const Entity& target) {
    return !App().GetTweens().Of(target).empty();
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds) {
    return TweenField(node, node.AnchoredPosition, to, seconds);
}

// Only one coordinate is written, so a tween of x and one of y can run on the same node side by
// side. A tween of the whole position writes both and would work against either.
Tween TweenAnchoredX(Node& node, float to, float seconds) {
    return TweenField(node, node.AnchoredPosition.x, to, seconds);
}

Tween TweenAnchoredY(Node& node, float to, float seconds) {
    return TweenField(node, node.AnchoredPosition.y, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 to, float seconds) {
    return TweenAccessor(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenWorldPosition(Node& node, Vec2 to, float seconds) {
    return TweenAccessor(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenWorldX(Node& node, float to, float seconds) {
    return TweenWorldAxis(node, 0, to, seconds);
}

Tween TweenWorldY(Node& node, float to, float seconds) {
    return TweenWorldAxis(node, 1, to, seconds);
}

Tween TweenLocalPath(Node& node, std::vector<Vec2> points, float seconds, int resolution) {
    // The function is mutable because the start point is added to its own copy of the points when
    // the tween begins, not when it is made.
    auto begin = [&node, points = std::move(points), resolution]() mutable -> TweenState::Step {
        // The path has to start where the node is, or it would jump. A node at (0, 0) sent through
        // (5, 0) and (9, 3) gets a path of three points. If the first point is already the node's
        // place it is not doubled, and an empty list becomes a single point, which Path needs at
        // least.
        if (points.empty() || points.front() != node.LocalPosition()) {
            points.insert(points.begin(), node.LocalPosition());
        }
        // The path clamps its share, so an easing that overshoots stops at the ends of the path
        // and does not run beyond them.
        return
            [&node, path = Path(points, resolution)](float share) { node.SetLocalPosition(path.At(share)); };
    };
    return App().GetTweens().Start(node, seconds, std::move(begin));
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
    return TweenField(node, node.Scale, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    return TweenScale(node, Vec2{to}, seconds);
}

Tween TweenRotation(Node& node, float toDegrees, float seconds) {
    return TweenField(node, node.Rotation, toDegrees, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float seconds) {
    return TweenAccessor(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween TweenFade(CanvasGroup& group, float to, float seconds) {
    // The target is the group and not its node, so KillTweens needs the group to stop this fade.
    return TweenField(group, group.Alpha, to, seconds);
}

Tween TweenFade(Tinted& visual, float to, float seconds) {
    // This writes the alpha alone and leaves the colour free to change. TweenColor writes alpha as
    // well, so the two should not run on one visual together.
    return TweenField(visual, visual.Tint.a, to, seconds);
}

Tween TweenColor(Tinted& visual, Color to, float seconds) {
    return TweenField(visual, visual.Tint, to, seconds);
}

Tween TweenPreferredSize(LayoutElement& element, Vec2 to, float seconds) {
    return TweenField(element, element.Preferred, to, seconds);
}

Tween TweenSlider(Slider& slider, float to, float seconds) {
    // The value goes through SetValue at every step, just as when other code sets the slider.
    return TweenAccessor(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

Tween TweenOrthographicSize(Camera& camera, float to, float seconds) {
    return TweenField(camera, camera.OrthographicSize, to, seconds);
}

Tween TweenValue(const Entity& target, float from, float to, float seconds,
                 std::function<void(float)> apply) {
    // The start is fixed by the caller, so nothing is read when the tween begins. The last value
    // of a tween that ends on share 1 is exactly the one given.
    return TweenProperty(
        target, to, seconds, [from] { return from; }, std::move(apply));
}

Tween TweenInt(const Entity& target, int from, int to, float seconds, std::function<void(int)> apply) {
    // In doubles, which hold every int.
    return TweenValue(target, 0, 1, seconds, [from, to, apply = std::move(apply)](float share) {
        // Multiplying by 1.0 first makes the difference a double, so that distant ends cannot
        // overflow an int. From 10 to 15, a share of 0.5 gives 12.5, which rounds to 13; a share
        // of 1 gives exactly 15.
        apply(static_cast<int>(std::llround(from + (1.0 * to - from) * share)));
    });
}

}  // namespace quintrel
