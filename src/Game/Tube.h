// The view of one tube: its picture, its stack of balls, the tap on it, and the animations of a move.
// The rules of what may move where are asked of these views.
#pragma once

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Pointer.h"
#include "Game/Ball.h"

namespace quintrel {

/// Its object's pivot is the tube's foot.
class Tube : public Component, public PointerHandler {
public:
    /// How far above its slot a landed ball bounces.
    static constexpr float kBounceHeight = 24;

    /// Tinted grey, with a little of it laid over as light.
    Image* TubeImage = nullptr;
    /// Glows when the tube is completed.
    Image* AnimaImg = nullptr;
    /// The parent of the balls, at the foot.
    Node* BallTranform = nullptr;
    /// Where the completion effect plays.
    Node* LiHuaTran = nullptr;
    /// The mark of the second tutorial: picture 0 for "may drop here", 1 for "may not".
    ChangeImage* TutorialImg = nullptr;
    CanvasGroup* CurGroup = nullptr;

    /// Sliding to a new place in the grid; a new tube comes in from the right.
    float MoveTime = 0.5f, LastMoveTime = 0.3f, LastDelayTime = 0;
    Curve MoveCurve, LastMoveCurve;
    /// Growing by a slot.
    float IncreaseTime = 0.5f;
    Curve AnimaImgCurve, TutorialCurve;

    /// Bottom ball first. A move changes it at the tap, before anything has flown.
    std::vector<Ball*> CurBallList;

    int TubeId() const { return mTubeId; }
    /// Its slots.
    int Height() const { return mHeight; }
    /// It ignores taps, and the board is busy.
    bool PlayAnima() const;
    bool IsPoppingIn() const { return mPopIn.IsActive(); }

    // Rules

    bool IsEmpty() const { return CurBallList.empty(); }
    int EmptyPositonCount() const { return mHeight - Count(CurBallList); }
    /// The real colour, hidden or not; 0 for an empty tube.
    int GetTopColor() const { return IsEmpty() ? 0 : CurBallList.back()->Color; }
    /// The balls on top that move together. A cover or a lock ends the run, unless those are ignored.
    int GetTopCount(bool ignoreMask = false) const;
    /// That run, top ball first.
    std::vector<Ball*> GetTopBallList() const;
    bool TopLock() const { return !IsEmpty() && CurBallList.back()->Lock(); }
    /// Whether the other tube's run may drop here, and how many of its balls would.
    bool CanMoveIn(const Tube& otherTube) const;
    int GetMoveCount(const Tube& otherTube) const;
    /// Every ball of one colour lies on top.
    bool IsFinish() const;
    bool IsFull() const { return GetTopCount() == mHeight; }

    // Places

    /// Over the foot: of a ball's slot, and of the lifted ball.
    float GetBallPostionY(const Ball& ball) const;
    float GetSelectPostionY() const;
    /// The point at that height on its axis.
    Vec2 GetWorldPossition(float y) const { return BallTranform->ToWorld() * Vec2{0, y}; }
    /// The foot and the completion effect's point, in the space of the interface's root.
    Vec2 GetBottomPos() const;
    Vec2 GetLiHuaPos() const;

    // Building

    /// A full tube takes no more.
    void AddBall(Ball& ball);
    void RemoveBall(Ball& ball) { std::erase(CurBallList, &ball); }
    void SetPosition(Vec2 pos) const { GetNode().At(pos); }
    void SetHeight(int num);
    /// The same, growing over time.
    void ChangeHeight(int height);
    void InitBalls(int id, std::vector<BallData>& tubeData);
    /// Ends the move under way, and returns every ball to the pool.
    void ReleaseBall();
    void UpdatePos(bool imm, bool isLast);
    void PlayFadeInAnima(float delayTime, float time, const Curve& curve);
    /// The hidden balls, or all of them, stop shining until EndFadeAnima.
    void StartFadeAnima() const;
    void StartGoldFadeAnima() const;
    void EndFadeAnima() const;
    void BackHome() const;

    // Playing

    /// Lifts the top ball; false when there is none.
    bool PlaySelectAnima() const;
    void PlayDeselectAnima(const std::vector<BallData>& tubeData) const;
    void PlayLockAnima() const;
    /// Moves the other tube's run here. The callback runs when its last ball lands and completes this tube.
    void MoveIn(Tube& otherTube, Action callback);
    /// Reveals the top run of one colour.
    void PlayHideMaskAnima() const;
    /// Null when that ball is not in this tube.
    Ball* FindBall(int ballID) const;
    /// Opens that lock; the tube is busy until it is gone.
    void ClearLock(int loc);

    /// Marks whether the selected tube's run may drop here.
    void ShowTutorial();
    void HideTutorial();
    bool PlayTutorial() const { return mPlayTutorial; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    /// One ball of a move.
    struct Flight {
        Ball* Flyer;
        Tube* Source;
        bool IsFirst;
        Action OnComplete;
    };

    void OnCreate() override;
    void OnTubeSkinChange();
    /// Takes the skin's picture for its height, and answers the size that it should have.
    Vec2 TakeSprite() const;

    void Fly(const Flight& flight);
    void Land(const Flight& flight);
    void Bounce(Ball& ball, const Curve& curve, Action callback) const;
    void EndMove(Tube& source);
    void Complete();
    void FlyKey(Ball& key);
    void PlayFinishFx() const;

    int mTubeId = -1;
    int mHeight = 0;
    bool mPlayTutorial = false;
    // What keeps it busy. They overlap, so each is kept apart.
    bool mMoving = false;
    int mKeysFlying = 0, mLocksOpening = 0;
    Tween mSlide, mGrowth, mPopIn;
};

}  // namespace quintrel
