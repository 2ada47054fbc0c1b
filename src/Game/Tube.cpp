/*
 * Shows one tube and its balls, and turns taps into selections. InitBalls rebuilds the view from
 * the records, with balls borrowed from the pool, and ReleaseBall gives them back. CurBallList
 * runs from the bottom up, the reverse of the records, so the top ball is its last. The questions
 * about moves read this list and the balls' overlays, while position, growth, pop-in and the
 * tutorial mark each have tweens that must be killed before new ones start.
 */
#include "Game/Tube.h"

#include "Data/GlobalData.h"
#include "Game/BallManager.h"
#include "Game/BoardLayout.h"
#include "Game/TubeManager.h"
#include "Game/Tutorial.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

namespace {

constexpr Color kTubeTint{0.5686275f, 0.5686275f, 0.5686275f, 1};
/// Where a new tube starts, beyond the right edge.
constexpr float kEntranceX = 1000;
constexpr float kPopInScale = 0.8f;
constexpr float kPopInFadeTime = 1.0f / 6;
constexpr float kMarkShowTime = 0.166666f;
constexpr float kMarkHideTime = 0.1f;

Vec2 InScreenRoot(const Node& node) {
    return Screens().RootRect().WorldToLocal(node.WorldPosition()).value_or(Vec2{0});
}

}  // namespace

void Tube::OnCreate() {
    SkinManager::OnTubeSkinChange().Add(*this, [this] { OnTubeSkinChange(); });
    // The event reports only later changes, so the present skin is applied here.
    OnTubeSkinChange();
}

void Tube::OnPointerDown(const PointerEvent& /*event*/) {
    // Without a guided tube the fallback is this tube's own id, and the tap goes on.
    if (Tutorial::GuidedTube().value_or(mTubeId) != mTubeId) return;
    if (GameManager::Instance()->State == GameManager::GameState::WaitUser && !PlayAnima())
        TubeManager::Instance()->SelectTube(mTubeId);
}

bool Tube::PlayAnima() const {
    const TubeManager& board = *TubeManager::Instance();
    // Covers the time in which the records have released a key but its entry still waits in
    // AnimaKeyLockDic. Without it, the lock's tube could be tapped in between.
    const bool awaitsKey = std::ranges::any_of(
        board.AnimaKeyLockDic, [&](const auto& pair) { return board.TubeOfLock(pair.second) == mTubeId; });
    return mMoving || mKeysFlying > 0 || awaitsKey || mLocksOpening > 0 || mSlide.IsActive() ||
           mGrowth.IsActive() || IsPoppingIn();
}

// Counts down from the top while the colour stays the same. Colours 3, 5, 5 from the bottom give
// 2, or 1 if the lower 5 is locked. A lock on the top ball gives 0, so nothing can leave the tube.
int Tube::GetTopCount(bool ignoreMask) const {
    if (IsEmpty()) return 0;
    // Where whole tubes are hidden, the search below would stop at the covered top ball and give
    // 0. Such a tube gives up one ball at a time instead.
    if (!ignoreMask && TubeManager::Instance()->GetMaskMode() == MaskMode::CompleteVisible &&
        CurBallList.front()->Mask())
        return 1;
    const auto end = std::find_if(CurBallList.rbegin(), CurBallList.rend(), [&](const Ball* ball) {
        return ball->Color != GetTopColor() || (!ignoreMask && (ball->Mask() || ball->Lock()));
    });
    return static_cast<int>(end - CurBallList.rbegin());
}

std::vector<Ball*> Tube::GetTopBallList() const {
    return {CurBallList.rbegin(), CurBallList.rbegin() + GetTopCount()};
}

// Looks at colour and room only. If the other tube's top ball is locked this can still be true,
// and GetMoveCount then gives 0.
bool Tube::CanMoveIn(const Tube& otherTube) const {
    return !otherTube.IsEmpty() &&
           (IsEmpty() || (GetTopColor() == otherTube.GetTopColor() && EmptyPositonCount() > 0));
}

int Tube::GetMoveCount(const Tube& otherTube) const {
    // A run is split when room is short: of three equal balls, two go into two free slots.
    return CanMoveIn(otherTube) ? std::min(otherTube.GetTopCount(), EmptyPositonCount()) : 0;
}

bool Tube::IsFinish() const {
    return !IsEmpty() && GetTopCount(true) == TubeManager::Instance()->BallCountOf(GetTopColor());
}

Ball* Tube::FindBall(int ballID) const {
    const auto found = std::ranges::find(CurBallList, ballID, &Ball::BallID);
    return found == CurBallList.end() ? nullptr : *found;
}

// Dresses both images for the present height and returns the size that fits, so that the caller
// can set it at once or grow towards it.
Vec2 Tube::TakeSprite() const {
    TubeImage->Tint = kTubeTint;
    TubeImage->Source = AnimaImg->Source = SkinManager::Instance()->GetTubeSprite(mHeight);
    return {TubeImage->PreferredSize().x, BoardLayout::GetTubeHeight(mHeight)};
}

void Tube::OnTubeSkinChange() {
    // A growth still running would write its own size over the new one.
    mGrowth.Kill();
    GetNode().SetSize(TakeSprite());
}

void Tube::SetHeight(int num) {
    if (num == mHeight) return;
    mHeight = num;
    OnTubeSkinChange();
}

void Tube::ChangeHeight(int height) {
    mHeight = height;
    mGrowth.Kill();
    mGrowth = TweenSizeDelta(GetNode(), TakeSprite(), IncreaseTime);
    // The lifted ball hangs at a height that depends on the tube's, so it has to move along.
    if (TubeManager::Instance()->CurSelectTube == this) PlaySelectAnima();
}

// A ball that is not in the list gets the place above all the others, because the search then ends
// at the list's size.
float Tube::GetBallPostionY(const Ball& ball) const {
    return BoardLayout::GetBallY(
        static_cast<int>(std::ranges::find(CurBallList, &ball) - CurBallList.begin()));
}

float Tube::GetSelectPostionY() const {
    return BoardLayout::GetSelectY(mHeight);
}

Vec2 Tube::GetBottomPos() const {
    return InScreenRoot(*BallTranform);
}

Vec2 Tube::GetLiHuaPos() const {
    return InScreenRoot(*LiHuaTran);
}

void Tube::AddBall(Ball& ball) {
    if (EmptyPositonCount() > 0) CurBallList.push_back(&ball);
}

void Tube::InitBalls(int id, std::vector<BallData>& tubeData) {
    mTubeId = id;
    ReleaseBall();
    // Goes from the last record, the lowest slot, upwards and stops at the first empty one.
    for (auto slot = tubeData.rbegin(); slot != tubeData.rend() && slot->Color > 0; ++slot) {
        Ball* ball = BallManager::Instance()->GetBallFromPool();
        ball->GetNode().SetParent(*BallTranform);
        // The list's size is the number of balls below, so this must come before AddBall.
        ball->SetData(*slot, BoardLayout::GetBallY(Count(CurBallList)));
        if (IsPoppingIn()) ball->StartFadeAnima();
        AddBall(*ball);
    }
    HideTutorial();
}

// Routines end first, so that none goes on with balls that are back in the pool. The flag and the
// counters are reset by hand, as one left over would keep PlayAnima true and the tube deaf to
// taps.
void Tube::ReleaseBall() {
    StopAllRoutines();
    mMoving = false;
    mKeysFlying = mLocksOpening = 0;
    KillTweens(*AnimaImg);
    AnimaImg->Tint = GlobalData::Transparent;
    for (Ball* ball : CurBallList) ball->StopAnima();
    BallManager::Instance()->ReturnBallToPool(CurBallList);
    CurBallList.clear();
}

void Tube::UpdatePos(bool imm, bool isLast) {
    const Vec2 place = TubeManager::Instance()->GetTubePos(mTubeId);
    mSlide.Kill();
    if (imm) {
        SetPosition(place);
    } else if (isLast) {
        // The last tube enters from the right at its final height, after a delay; the others slide
        // over from where they stand.
        mSlide = TweenAnchoredPosition(GetNode().At({kEntranceX, place.y}), place, LastMoveTime)
                     .Ease(LastMoveCurve)
                     .Delay(LastDelayTime);
    } else {
        mSlide = TweenAnchoredPosition(GetNode(), place, MoveTime).Ease(MoveCurve);
    }
}

void Tube::PlayFadeInAnima(float delayTime, float time, const Curve& curve) {
    mPopIn.Kill();
    KillTweens(*CurGroup);
    GameTool::SetGroupState(CurGroup, false);
    // All balls stop shining here, not just the covered ones, until the scaling is complete.
    StartGoldFadeAnima();
    TweenFade(*CurGroup, 1, kPopInFadeTime).Delay(delayTime);
    mPopIn =
        TweenScale(GetNode().SetScale(kPopInScale), 1, time).Ease(curve).Delay(delayTime).OnComplete([this] {
            EndFadeAnima();
            GameTool::SetGroupState(CurGroup, true);
        });
}

void Tube::StartFadeAnima() const {
    for (Ball* ball : CurBallList) {
        if (ball->Mask()) ball->StartFadeAnima();
    }
}

void Tube::StartGoldFadeAnima() const {
    for (Ball* ball : CurBallList) ball->StartFadeAnima();
}

void Tube::EndFadeAnima() const {
    for (Ball* ball : CurBallList) ball->EndFadeAnima();
}

void Tube::BackHome() const {
    for (const Ball* ball : CurBallList) ball->BackHome();
}

void Tube::ShowTutorial() {
    const Tube* selected = TubeManager::Instance()->CurSelectTube;
    if (!selected || selected == this) return HideTutorial();
    Node& mark = TutorialImg->GetNode();
    mPlayTutorial = true;
    TutorialImg->SetImage(CanMoveIn(*selected) ? 0 : 1);
    TutorialImg->SetNativeSize();
    // A shrink left running from HideTutorial would switch the mark off again at its end.
    KillTweens(mark);
    TweenScale(mark.SetActive(true).SetScale(0), 1, kMarkShowTime).Ease(TutorialCurve);
}

void Tube::HideTutorial() {
    Node& mark = TutorialImg->GetNode();
    KillTweens(mark);
    // Only a mark that was showing shrinks away. A second call during the shrink finds the flag
    // cleared and switches the mark off at once.
    if (std::exchange(mPlayTutorial, false)) {
        TweenScale(mark, 0, kMarkHideTime).Ease(Easing::Linear).OnComplete([&mark] {
            mark.SetActive(false);
        });
    } else {
        mark.SetActive(false);
    }
}

}  // namespace quintrel
