// Spins its object without end.
#pragma once

#include "Engine/Animation/Tween.h"

namespace quintrel {

class RotationItem : public Component {
public:
    /// Seconds for a full turn.
    float RotationTime = 30;

    void PlayAnima() const {
        StopAnima();
        GetNode().Rotation = 0;
        TweenRotation(GetNode(), 360, RotationTime).Ease(Easing::Linear).Loops(Tween::kForever);
    }

    void StopAnima() const { KillTweens(GetNode()); }
};

}  // namespace quintrel
