/*
 * Animates pooled gold balls in two stages. PlayCollectAnima flies a ball along a curved path, and
 * Arrive lets its effects run out before it is free again. PlayAppearAnima brings a finish ball in
 * and leaves it busy, and PlayJumpAnima later sends the same ball on and stops it. Begin and Stop
 * bracket the time in which a ball counts as playing.
 */
#include "Anima/GoldBallAnima.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Tools/GameTool.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {
namespace {

/// A ball at this scale is as large as the counter's own.
constexpr float kCounterScale = 0.67392f;
constexpr float kPathPointSpacing = 200;
constexpr int kFewestPathPoints = 3;

// A delay in seconds: ball 15 leaves one second after ball 0.
float Stagger(int index) {
    return static_cast<float>(index) / 15;
}

}  // namespace

void GoldBallItem::Begin(Vec2 position, float scale) {
    mIsPlaying = true;
    KillTweens(GetNode());
    GetNode().At(position).SetScale(scale).SetActive(true);
    // Hidden by its tint while the node is already active. The tween that follows turns it white
    // when its delay is over.
    CurImage().Tint = kClear;
}

void GoldBallItem::Stop() {
    KillTweens(GetNode());
    mIsPlaying = false;
    GetNode().SetActive(false);
}

void GoldBallAnima::PlayCollectAnima(Vec2 startPos, Vec2 endPos, int index, Action callback, Action start) {
    // Ball 2 waits 0.5 s, then shrinks until about 1.17 s. Its flight starts 0.4 s into the
    // shrinking, at 0.9 s, and lands at about 1.43 s.
    const float delay = static_cast<float>(index) * 0.1f + 0.3f;
    Begin(startPos, 1);
    TweenScale(GetNode(), kCounterScale, 0.667f).Ease(ScaleCurve).Delay(delay).OnStart([this, start] {
        Call(start);
        ShowAndPlay(TuoWeiFx);
        ShowAndPlay(StarFx);
        CurImage().Tint = kWhite;
    });
    TweenLocalPath(GetNode(), FlightPath(startPos, endPos, index), 0.53333f)
        .Ease(Easing::InOutQuad)
        .Delay(delay + 0.4f)
        .OnComplete([this, callback] { StartRoutine(Arrive(callback)); });
}

std::vector<Vec2> GoldBallAnima::FlightPath(Vec2 start, Vec2 end, int index) const {
    // Taken once for the whole path: the point is partly random, and a new one for each sample
    // would tear the curve.
    const Vec2 control = CalculateControlPoint(start, end, index);
    // A distance of 1000 gives 5 points. A short path still gets 3, so it keeps its bend and count
    // - 1 cannot be zero.
    const int count = std::max(static_cast<int>(std::ceil(glm::distance(start, end) / kPathPointSpacing)),
                               kFewestPathPoints);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(CalculateBezierPoint(t, start, control, end));
    }
    return points;
}

Vec2 GoldBallAnima::CalculateControlPoint(Vec2 start, Vec2 end, int index) const {
    // Points that all but coincide have no direction to normalize. The sideways part is then zero
    // and only the height bends the path.
    const Vec2 along = glm::distance(start, end) > 1e-5f ? glm::normalize(end - start) : Vec2{0};
    const Vec2 side = index % 2 == 0 ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
    const int pair = index / 2;
    // With an AngleOffset of 30 the factor is 1, 0.87, 0.5 and 0 for pairs 0 to 3.
    const float lean = std::cos(glm::radians(AngleOffset * static_cast<float>(pair)));
    const float spread = App().GetRandom().Range(HorizontalSpread / 2, HorizontalSpread);
    const float height = HeightVariation * static_cast<float>(index % 3) + BaseArcHeight;
    return (start + end) / 2.0f + side * lean * spread + Vec2{0, height};
}

Vec2 GoldBallAnima::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // Starts at p0 and ends at p2; p1 only pulls the curve towards itself.
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Routine GoldBallAnima::Arrive(Action callback) {
    // The caller hears of the landing at once, while the unseen ball stays busy for another 1.5 s
    // so that its effects can finish.
    Call(callback);
    CurImage().Tint = kClear;
    ShowAndPlay(TopFx);
    co_await Seconds(0.3f);
    StopAndHide(TuoWeiFx);
    co_await Seconds(1.2f);
    Stop();
}

void GoldBallAnima::Stop() {
    for (ParticleSystem* fx : {TuoWeiFx, StarFx, TopFx}) StopAndHide(fx);
    GoldBallItem::Stop();
}

void GoldBallFinishAnima::PlayAppearAnima(Vec2 start, Vec2 end, int index, Action callback) {
    constexpr float kMoveTime = 0.4f;
    Begin(start, kCounterScale);
    TweenScale(GetNode(), 1.08f, 0.7f)
        .Ease(ApppearScaleCurve)
        .Delay(Stagger(index))
        .OnStart([this] { CurImage().Tint = kWhite; })
        .OnComplete(std::move(callback));
    // The move ends 0.3 s before the scaling, whose end runs the callback.
    TweenAnchoredX(GetNode(), end.x, kMoveTime).Ease(ApppearPoxXCurve).Delay(Stagger(index));
    TweenAnchoredY(GetNode(), end.y, kMoveTime).Delay(Stagger(index));
}

void GoldBallFinishAnima::PlayJumpAnima(Vec2 endPos, int index, Action callback) {
    constexpr float kJumpTime = 0.26666f;
    // Begin is not called here, so the ball must still be in place and visible from
    // PlayAppearAnima.
    KillTweens(GetNode());
    TweenScale(GetNode(), 0.7f, kJumpTime)
        .Ease(JumpScaleCurve)
        .Delay(Stagger(index))
        .OnComplete([this, callback] {
            // Keeps the ball busy for a second after it has vanished.
            GameTool::StartDelayShow(*this, 1, [this] { Stop(); });
            CurImage().Tint = kClear;
            Call(callback);
        });
    // The axes are tweened apart because only the vertical one follows the jump curve.
    TweenAnchoredX(GetNode(), endPos.x, kJumpTime).Delay(Stagger(index));
    TweenAnchoredY(GetNode(), endPos.y, kJumpTime).Ease(JumpPoxYCurve).Delay(Stagger(index));
}

}  // namespace quintrel
