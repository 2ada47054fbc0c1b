#include "Engine/Core/FramePace.h"

#include <utility>

namespace quintrel {
namespace {

float Period(int rate) {
    return 1.0f / static_cast<float>(rate);
}

}  // namespace

void FramePace::Stir() {
    mStirred = true;
    mResting = false;
}

void FramePace::CountScreen(bool mayRest, int change) {
    (mayRest ? mRestful : mRestless) += change;
    Stir();
}

void FramePace::EndFrame(float seconds) {
    mStill = std::exchange(mStirred, false) ? 0 : mStill + seconds;
    mResting = MayRest() && mStill >= kStillBeforeRest;
}

bool FramePace::IsDue(float sinceLast, const RenderSettings& settings) const {
    const int full =
        settings.TargetFrameRate > 0 ? settings.TargetFrameRate : RenderSettings{}.TargetFrameRate;
    if (!mResting || settings.RestingFrameRate <= 0 || settings.RestingFrameRate >= full) return true;
    // Wake-ups come a full period apart, give or take the scheduler: the one nearest the resting period
    // runs the frame, rather than the first one past it, which could come nearly a full period late.
    return sinceLast + Period(full) / 2 >= Period(settings.RestingFrameRate);
}

}  // namespace quintrel
