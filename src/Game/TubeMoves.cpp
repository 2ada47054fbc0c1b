// A tube's part in a move: lifting, flying, landing, and all that a completed tube sets off.
#include "Data/GlobalData.h"
#include "Game/BoardLayout.h"
#include "Game/Tube.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/FxManager.h"
#include "Tools/GameTool.h"

namespace quintrel {

namespace {

/// The first ball of a run falls into the gap under its slot, to strike what lies below.
constexpr float kFirstBallDip = BoardLayout::BallSpace;
constexpr float kSettleTime = 0.1f;
/// Where only complete tubes show their colours, a ball that has been seen is covered again.
constexpr float kCoverAfterCancelTime = 0.4f;
constexpr float kCoverAfterMoveTime = 0.2f;
constexpr int kFinishFxFrames = 2;
constexpr float kGlowTime = 0.5f;
constexpr float kKeyFlightTime = 1;

TubeManager& Board() {
    return *TubeManager::Instance();
}

bool OnlyCompleteTubesShow() {
    return Board().GetMaskMode() == MaskMode::CompleteVisible;
}

/// The ball counts as visible at once, while its cover fades.
void Reveal(Ball& ball) {
    if (!ball.Mask()) return;
    ball.PlayHideMaskAnima(Board().FadeTime, Board().FadeCurve);
    ball.MarkRevealed();
}

}  // namespace

bool Tube::PlaySelectAnima() const {
    if (IsEmpty()) return false;
    Ball& ball = *CurBallList.back();
    ball.PlayMoveAnima(*BallTranform, GetSelectPostionY(), Board().MoveUpTime, Board().MoveUpCurve);
    // Unlike Reveal, this does not mark the ball as revealed: it is seen only while it is held,
    // and putting it back covers it again.
    if (OnlyCompleteTubesShow()) ball.PlayHideMaskAnima(Board().FadeTime, Board().FadeCurve);
    return true;
}

void Tube::PlayDeselectAnima(const std::vector<BallData>& tubeData) const {
    if (IsEmpty()) return;
    Ball& ball = *CurBallList.back();
    ball.PlayMoveAnima(*BallTranform, GetBallPostionY(ball), Board().MoveDownTime1, Board().MoveDownCurve1,
                       [this, &ball] {
                           AudioManager::PlayBallSound();
                           Bounce(ball, Board().BounceCurve, {});
                       });
    // The records run from the top slot down, so the number of empty slots is the index of the top
    // ball: with 3 balls in 4 slots it is tubeData[1].
    if (OnlyCompleteTubesShow() && tubeData[EmptyPositonCount()].Mask == Overlay::kHidden)
        ball.PlayShowMaskAnima(kCoverAfterCancelTime);
}

void Tube::PlayLockAnima() const {
    if (!IsEmpty()) CurBallList.back()->PlayLockAnima();
}

void Tube::PlayHideMaskAnima() const {
    // Covers are ignored in the count, since they would otherwise end the run at the very balls to
    // be revealed.
    for (Ball* ball : std::span(CurBallList).last(GetTopCount(true))) Reveal(*ball);
}

void Tube::MoveIn(Tube& otherTube, Action callback) {
    const std::vector<Ball*> run = otherTube.GetTopBallList();
    // A run may be longer than the room for it: of 3 balls and 2 free slots, the top 2 fly and the
    // third stays behind.
    const int count = std::min(Count(run), EmptyPositonCount());
    // Returns before either tube is marked as moving, as no landing would follow to clear the
    // marks. The callback does not run.
    if (count == 0) return LogWarning("Cannt play tube anima!");
    mMoving = otherTube.mMoving = true;
    for (int i = 0; i < count; ++i) {
        Ball* ball = run[i];
        otherTube.RemoveBall(*ball);
        AddBall(*ball);
        const Flight flight{ball, &otherTube, i == 0, i == count - 1 ? callback : Action{}};
        // Selecting the tube has already lifted the first ball, so it flies at once. The others
        // must rise first.
        if (flight.IsFirst) {
            Fly(flight);
            continue;
        }
        // The lifts follow one another: with a MoveUpTime of 0.1 the second ball starts at once,
        // the third after 0.1 s and the fourth after 0.2 s.
        ball->PlayMoveAnima(
            *otherTube.BallTranform, otherTube.GetSelectPostionY(), Board().MoveUpTime, Board().MoveUpCurve,
            [this, flight] { Fly(flight); }, Board().MoveUpTime * static_cast<float>(i - 1));
    }
}

void Tube::Fly(const Flight& flight) {
    Ball& ball = *flight.Flyer;
    // On a quick second tap the ball may still be rising, and that lift must end before the flight
    // takes over.
    ball.KillMove();
    ball.PlayMoveAnima(
        *BallTranform, GetSelectPostionY(), Board().MoveTime, Board().MoveCurve, [this, flight] {
            const float floor = GetBallPostionY(*flight.Flyer) - (flight.IsFirst ? kFirstBallDip : 0);
            flight.Flyer->PlayMoveAnima(*BallTranform, floor, Board().MoveDownTime, Board().MoveDownCurve,
                                        [this, flight] { Land(flight); });
        });
}

void Tube::Land(const Flight& flight) {
    Ball& ball = *flight.Flyer;
    AudioManager::PlayBallSound();
    ball.MoveGoldBall(!IsFinish());
    if (flight.IsFirst) ball.LuoxiaFx->Play();
    // Another ball of the run is to lie above this one, so it does not bounce. Only the first has
    // to rise again, out of the gap it dipped into. A run of one ball is first and last at once
    // and goes on to the bounce below.
    if (&ball != CurBallList.back()) {
        if (flight.IsFirst) ball.PlayMoveYAnima(GetBallPostionY(ball), kSettleTime, Easing::Linear);
        return;
    }

    // The move ends after the bounce, not at the landing, so both tubes stay busy a little longer
    // than the flight.
    Bounce(ball, flight.IsFirst ? Board().BounceCurve1 : Board().BounceCurve,
           [this, source = flight.Source] { EndMove(*source); });
    if (IsFinish()) {
        // Must come before the callback: the keys it sends off are then already counted when the
        // wait for a board at rest begins.
        Complete();
        Call(flight.OnComplete);
    } else if (OnlyCompleteTubesShow()) {
        ball.PlayShowMaskAnima(kCoverAfterMoveTime);
    }
}

void Tube::Bounce(Ball& ball, const Curve& curve, Action callback) const {
    const float rest = GetBallPostionY(ball);
    ball.PlayMoveYAnima(rest + kBounceHeight, Board().BounceTime, curve,
                        [&ball, rest, callback = std::move(callback)] {
                            // Puts the ball exactly on its slot, whatever value the curve ends on.
                            ball.GetNode().At({0, rest});
                            Call(callback);
                        });
}

void Tube::EndMove(Tube& source) {
    mMoving = source.mMoving = false;
    // Giving away its run can leave the source complete, and then the whole remaining run is
    // shown. Otherwise only the ball that now lies on top is uncovered, in the modes that do so.
    if (source.IsFinish()) {
        source.PlayHideMaskAnima();
    } else if (RevealsTop(Board().GetMaskMode()) && !source.IsEmpty()) {
        Reveal(*source.CurBallList.back());
    }
}

void Tube::Complete() {
    GameTool::StartDelayShow(*this, kFinishFxFrames, [this] { PlayFinishFx(); });
    for (int i = 0; i < Count(CurBallList); ++i) {
        Ball& ball = *CurBallList[i];
        Reveal(ball);
        if (ball.Key()) FlyKey(ball);
        ball.FinishGoldBall(i, GetWorldPossition(GetBallPostionY(ball)));
    }
}

void Tube::FlyKey(Ball& key) {
    const Ball* lock = Board().GetLockOfKey(key.BallID);
    if (!lock) return;
    // A count and not a flag, because one completed tube can send off several keys.
    ++mKeysFlying;
    key.PlayMoveKeyAnima(kKeyFlightTime, lock->GetNode(), [this, &key] {
        // The lock's tube becomes busy in this call, before this tube counts its key as landed. In
        // the other order the board could seem at rest in between, and the level-end screen could
        // open too soon.
        Board().ClearLock(key.BallID);
        --mKeysFlying;
    });
}

void Tube::ClearLock(int loc) {
    Ball* lock = FindBall(loc);
    // Returns before counting, since without a lock no animation would ever take the count down
    // again.
    if (!lock) return;
    ++mLocksOpening;
    lock->PlayClearLockAnima([this] { --mLocksOpening; });
}

void Tube::PlayFinishFx() const {
    FxManager& effects = *FxManager::Instance();
    // Colours count from 1, with 0 for an empty tube, while the effects count from 0: colour 3 has
    // index 2.
    const int colorIndex = GetTopColor() - 1;
    effects.PlayTubeFx(GetLiHuaPos(), mHeight, colorIndex);
    // A glow still fading from an earlier completion would fight over the tint and, at its end,
    // wipe out the new one.
    KillTweens(*AnimaImg);
    AnimaImg->Tint = effects.GetTubeFxColor(colorIndex).WithAlpha(0);
    TweenFade(*AnimaImg, 1, kGlowTime).Ease(AnimaImgCurve).OnComplete([this] {
        AnimaImg->Tint = GlobalData::Transparent;
    });
    effects.PlayCollectFx(Board().GetLevelProgress());
    AudioManager::Vibrate();
}

}  // namespace quintrel
