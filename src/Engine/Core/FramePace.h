// How often frames come. A screen that stands untouched, with nothing on it moving but its ambient loops
// (a sway, a shine, twinkles), is drawn at the resting rate: a player who leaves the game on its home screen
// leaves it cool. Anything that the player does or may follow brings the full rate back in the frame that
// it happens in: a touch or a key, a change of screen or of the window, a tween, a clip that plays once,
// a burst of particles, a scene that loads.
#pragma once

#include "Engine/Graphics/RenderSettings.h"

namespace quintrel {

class FramePace {
public:
    /// Untouched and unmoved for this long, a screen that may rest does.
    static constexpr float kStillBeforeRest = 2;

    /// Something happened that wants the full rate: from this frame on, until all is still again.
    void Stir();
    /// Screens say, as they are shown (+1) and hidden (-1), whether their motion at rest is only ambient.
    /// The game rests only while some screen that may is on show and none that may not. Either stirs.
    void CountScreen(bool mayRest, int change);
    /// At the end of each frame, with its length.
    void EndFrame(float seconds);

    bool IsResting() const { return mResting; }
    /// Whether a frame should run `sinceLast` seconds after the last one. The main loop wakes at the target
    /// rate; at rest, a frame runs on the first wake-up that falls due for the resting rate.
    bool IsDue(float sinceLast, const RenderSettings& settings) const;

private:
    bool MayRest() const { return mRestful > 0 && mRestless == 0; }

    int mRestful = 0;
    int mRestless = 0;
    /// Seconds of frames since the last stir.
    float mStill = 0;
    bool mStirred = true;
    bool mResting = false;
};

}  // namespace quintrel
