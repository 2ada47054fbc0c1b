// What flies when a piece of a room is opened: the fragments that pay for it, and the sparks that
// carry the progress to the room's box.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel {

class RoomFragmentAnima : public Component {
public:
    CanvasGroup* CurGroup = nullptr;
    Curve MoveCurveX, MoveCurveY;

    /// Between two points of the effects layer; a higher `index` leaves later.
    void PlayMoveAnima(Vec2 start, Vec2 end, Action callback, int index);
};

class RoomCollectAnima : public Component {
public:
    std::vector<ParticleSystem*> CollectFxList;
    std::vector<Vec2> CollectFxDefaultPosition;

    /// Between two world positions, at a second for each world unit.
    void PlayAnima(Vec2 start, Vec2 end, Action callback);
};

}  // namespace quintrel
