// The league's gold balls on their way from the board to the counter, and from there to the standings.
// Both kinds are pooled by the effects manager, and take positions in its layer.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Image.h"

namespace quintrel {

/// What both kinds share: a picture that is busy until it stops itself.
class GoldBallItem : public Component {
public:
    bool IsPlaying() const { return mIsPlaying; }
    Image& CurImage() const { return *GetNode().Get<Image>(); }
    virtual void Stop();

protected:
    /// Busy and in place, but not yet visible.
    void Begin(Vec2 position, float scale);

private:
    bool mIsPlaying = false;
};

class GoldBallAnima : public GoldBallItem {
public:
    Curve ScaleCurve;
    /// The trail, the sparkle at the start and the burst on arrival.
    ParticleSystem* TuoWeiFx = nullptr;
    ParticleSystem* StarFx = nullptr;
    ParticleSystem* TopFx = nullptr;
    float BaseArcHeight = 3;
    float HeightVariation = 1;
    float HorizontalSpread = 300;
    float AngleOffset = 30;

    /// `index` is the ball's place among those of one move; `start` runs when it becomes visible.
    void PlayCollectAnima(Vec2 startPos, Vec2 endPos, int index, Action callback, Action start);
    /// Balls bend to alternate sides, each pair less than the one before.
    Vec2 CalculateControlPoint(Vec2 start, Vec2 end, int index) const;
    static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
    void Stop() override;

private:
    std::vector<Vec2> FlightPath(Vec2 start, Vec2 end, int index) const;
    Routine Arrive(Action callback);
};

class GoldBallFinishAnima : public GoldBallItem {
public:
    Curve ApppearScaleCurve, ApppearPoxXCurve, JumpScaleCurve, JumpPoxYCurve;

    void PlayAppearAnima(Vec2 start, Vec2 end, int index, Action callback);
    void PlayJumpAnima(Vec2 endPos, int index, Action callback);
};

}  // namespace quintrel
