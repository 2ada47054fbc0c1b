// One coin of a burst: it springs out, hangs a moment and flies to the counter.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel {

class CoinAnima : public Component {
public:
    CanvasGroup* CurGroup = nullptr;
    float AppearTime = 0.5f;
    float AppearDelay = 0;
    float AppearItemDelay = 0.1f;
    Curve AppearCurve;
    /// Plays where the coin lands.
    ParticleSystem* CoinFx = nullptr;

    /// Springs up to `r` away from `start`, in the direction that `index` gives it among its burst.
    void PlayJumpCollect(Vec2 start, Vec2 end, float r, Action callback, int index);

private:
    Routine Collect(Vec2 start, Vec2 end, Action callback, int index);
    Routine Land(Action callback);
};

}  // namespace quintrel
