/*
 * Turns frame time into eased steps on the targets of running tweens. TweenPlayer hands each
 * frame's seconds to its shared TweenState objects, which wait out their delay, call Begin once
 * for the step function and then apply it at the share of the loop reached. Ended tweens and those
 * whose target is gone are dropped after the pass.
 */
#include "Engine/Animation/TweenPlayer.h"

#include <cmath>

namespace quintrel {
namespace {

/// Forgives the rounding of summed frame times.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void TweenState::Advance(float seconds) {
    if (!Alive() || Paused) return;
    Elapsed += seconds;
    const double running = Elapsed - Delay;
    if (running < -kTimeSlack) return;

    const bool over = Loops != Tween::kForever && running + kTimeSlack >= double{Duration} * Loops;
    if (over || Duration <= 0) {
        Complete();
    } else if (EnsureStarted()) {
        // With a Duration of 0.5 and 0.9 seconds running this is 1.8: loop 1 at share 0.8, which
        // Yoyo plays backwards as 0.2.
        const double loops = std::max(running, 0.0) / Duration;
        Show(static_cast<int>(loops), static_cast<float>(loops - std::floor(loops)));
    }
}

void TweenState::Complete() {
    if (!Alive() || !EnsureStarted()) return;
    // Ended first, so that a callback which kills or completes this target's tweens passes it by.
    Ended = true;
    // An endless tween has no last position, so it stays where it is and OnComplete is not called.
    if (Loops == Tween::kForever) return;
    Show(Loops - 1, 1);
    Call(OnComplete);
}

bool TweenState::EnsureStarted() {
    if (!Apply) {
        Apply = Begin();
        Call(OnStart);
    }
    return Alive();
}

void TweenState::Show(int loop, float share) const {
    const bool backwards = Mode == Tween::LoopMode::Yoyo && loop % 2 == 1;
    Apply(Ease.Evaluate((backwards ? 1 - share : share) * Ease.EndTime()));
    Call(OnUpdate);
}

Tween TweenPlayer::Start(const Entity& target, float seconds, std::function<TweenState::Step()> begin) {
    return Tween(mTweens.emplace_back(std::make_shared<TweenState>(
        TweenState{.Target = &target, .Duration = seconds, .Begin = std::move(begin)})));
}

std::vector<Tween> TweenPlayer::Of(const Entity& target) const {
    std::vector<Tween> found;
    for (const auto& tween : mTweens) {
        if (!tween->Ended && tween->Target.Get() == &target) found.emplace_back(tween);
    }
    return found;
}

bool TweenPlayer::Advance(float seconds) {
    bool stirs = false;
    // By index, because callbacks start tweens; those take their first step on the next frame.
    for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
        TweenState& tween = *mTweens[i];
        // Read before the step, so that a tween which finishes in this frame still counts.
        stirs = stirs || (tween.Alive() && !tween.Paused && !tween.Ambient);
        tween.Advance(seconds);
    }
    std::erase_if(mTweens, [](const auto& tween) { return !tween->Alive(); });
    return stirs;
}

}  // namespace quintrel
