// Keeps the running tweens and advances them once a frame.
#pragma once

#include "Engine/Animation/Tween.h"

namespace quintrel {

struct TweenState {
    /// Applies an eased share of the change.
    using Step = std::function<void(float)>;

    Weak<const Entity> Target;
    float Duration = 0;
    /// Called when the delay ends: reads the start value and answers how to step from it.
    std::function<Step()> Begin;
    Step Apply;
    Curve Ease;
    float Delay = 0;
    int Loops = 1;
    Tween::LoopMode Mode = Tween::LoopMode::Restart;
    Action OnStart, OnUpdate, OnComplete;
    double Elapsed = 0;
    bool Paused = false;
    bool Ended = false;
    /// Moves only for show, and may slow with a screen at rest (see FramePace).
    bool Ambient = false;

    bool Alive() const { return !Ended && Target; }
    void Advance(float seconds);
    void Complete();

private:
    /// False when the start callback ended the tween.
    bool EnsureStarted();
    void Show(int loop, float share) const;
};

class TweenPlayer {
public:
    Tween Start(const Entity& target, float seconds, std::function<TweenState::Step()> begin);
    /// The living tweens of one target, oldest first.
    std::vector<Tween> Of(const Entity& target) const;
    /// Answers whether a tween that is not ambient ran, which wants the full frame rate.
    bool Advance(float seconds);
    void Clear() { mTweens.clear(); }

private:
    std::vector<std::shared_ptr<TweenState>> mTweens;
};

}  // namespace quintrel
