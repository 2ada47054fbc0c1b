// The board on screen: the records, and a view of each tube that is kept in step with them. Every
// move changes both at the same tap. Its sources are split by subject: taps and the win here,
// TubeManagerLayout for building and placing, TubeManagerProps for undo, the extra tube and the hint.
#pragma once

#include "Base/SingletonComponent.h"
#include "Game/BoardRecords.h"
#include "Game/Tube.h"

namespace quintrel {

class TubeManager : public SingletonComponent<TubeManager>, public BoardRecords {
public:
    Template TubeTemplate;
    CanvasGroup* CurCanvasGroup = nullptr;
    /// Carries the board's scale. Its children are the tubes' parent and, over that, the layers in which
    /// balls and keys fly.
    Node* ScaleRoot = nullptr;
    Node* TubeRoot = nullptr;
    Node* MoveBallRoot = nullptr;
    Node* MoveKeyRoot = nullptr;
    /// Where pooled tubes wait.
    Node* UnusedRoot = nullptr;

    /// A ball's lift, its flight, its drop into the target, and its drop back into its own tube.
    float MoveUpTime = 0.1f, MoveTime = 0.1f, MoveDownTime = 0.13333334f, MoveDownTime1 = 0.13333334f;
    Curve MoveUpCurve, MoveCurve, MoveDownCurve, MoveDownCurve1;
    /// The bounce from a ball's slot, and from just below it.
    float BounceTime = 0.1f;
    Curve BounceCurve, BounceCurve1;
    /// The reveal of a hidden ball.
    float FadeTime = 0.416f;
    Curve FadeCurve;
    /// A change of the board's scale, and a tube's pop-in.
    float ScaleTime = 0.5f;
    Curve ScaleCurve, TubeZoomCurve1;

    std::vector<Tube*> TubeList;
    Tube* CurSelectTube = nullptr;
    float TubeScale = 0;
    /// The level-end screen has been asked for.
    bool HasFinish = false;

    // Playing

    /// The tap on a tube: it picks up, puts back or moves.
    void SelectTube(int index);
    /// A tube animates, or gold flies to the counter.
    bool IsPlayAnima() const;
    /// The game waits for the player and the board is not busy, so the in-game buttons act.
    bool IsIdle() const;
    /// The share of the level's tubes that are empty or complete.
    float GetLevelProgress() const;
    /// Opens the screen that follows a win: once a level, and not while the board is busy.
    void StartShowFinishUI();
    /// The lock that a released key flies to; null for any other ball.
    Ball* GetLockOfKey(int ballID) const;
    /// That key has arrived.
    void ClearLock(int ballID);

    // Props

    void StepBack();
    /// Rebuilds the balls from the records.
    void UpdateTubeBall();
    /// Adds slots to the extra tube. The callback hears whether more may follow; it does not run when
    /// there is no room for these.
    void AddExtraTube(int height, bool isVideo, const std::function<void(bool canAddMore)>& callback);
    /// How many props went into the extra tube.
    int GetAddTubeCount() const;
    /// The player did something: the wait for the idle hint starts again.
    void ResetRetention() { mRetention = 0; }

    // Layout

    /// Zero, and null, for a tube that is not there.
    Vec2 GetTubePos(int tubeId) const;
    Node* GetTubeTransform(int index) const;
    /// Lays the tubes out again, at once.
    void RefreshGridTube();
    void StartGame() { RefreshGridTube(); }
    /// The screen has changed size.
    void UpdateGridScale();

    // Showing and hiding

    /// Shows the board, one tube popping in after another.
    void PlayZoomInAnima(Action callback = {});
    void PlayFadeInAnima(float fadeInTime, Action callback);
    void PlayMoveAnima(Vec2 startPos, Vec2 endPos, float moveTime, const Curve& moveCurve, Action callback);
    void ShowGame() const;
    void BackHome() const;
    /// Stops every shine until the balls next pop in.
    void StopBallFx() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGamePrepare();

    void Select(Tube* tube);
    void MoveSelectedTo(Tube& target);
    using BoardRecords::CheckFinish;
    /// The win test.
    void CheckFinish();
    int CountSettledTubes() const;
    bool IsWon() const { return CountSettledTubes() == Count(TubeList); }
    Routine HandOverWhenAtRest();

    void OnAddTube(bool addNewTube);

    void SetMargins();
    /// The board's centre, from the screen's.
    Vec2 Offset() const { return {0, (mMargins.Bottom - mMargins.Top) / 2}; }
    /// False, and the grid stays as it is, while no level is on screen.
    bool CalculateTubePos();
    void InitTube();
    void UpdateTubePos(bool imm);
    void ApplyScale(bool imm) const;
    Routine AwaitPopIn(Action callback);

    std::vector<Tube*> mTubePool;
    std::vector<Vec2> mTubePosList;
    Insets mMargins;
    float mMinScale = 0;
    float mRetention = 0;
    RoutineHandle mHandOver, mTubeArrival;
};

}  // namespace quintrel
