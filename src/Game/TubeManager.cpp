/*
 * Turns a tap on a tube into lifting, putting back or moving balls, and leads a won board to the
 * level-end screen. SelectTube decides between the three, and a move changes the records and the
 * tubes' ball lists within the same call, while the flights play out afterwards. The win is
 * therefore tested at the tap, to announce it, and again when a landing completes the target tube,
 * to start the wait for rest. Undo and rebuilding rely on records and views having the same tubes
 * in the same order.
 */
#include "Game/TubeManager.h"

#include "Championship/UIGoldLeagueFinishPanel.h"
#include "Game/Tutorial.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "GameFlow/UIGamePanel.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {

namespace {

/// From the landing of the last ball to the level-end screen.
constexpr float kFinishDelay = 0.5f;

}  // namespace

void TubeManager::SelectTube(int index) {
    if (index < 0 || index >= Count(TubeList)) return;
    ResetRetention();
    Tutorial::StopFinger();
    Tutorial::Advance();

    Tube& tapped = *TubeList[index];
    // This test comes before the others, so a tube with a lock on top is neither picked up nor
    // moved into, and the present selection stays.
    if (tapped.TopLock()) return tapped.PlayLockAnima();
    if (&tapped == CurSelectTube) {
        Select(nullptr);
    } else if (CurSelectTube && tapped.CanMoveIn(*CurSelectTube)) {
        MoveSelectedTo(tapped);
    } else {
        Select(&tapped);
    }
    if (Tutorial::IsSecondLevel() || !CurSelectTube) {
        // With nothing selected, this hides the marks.
        for (Tube* tube : TubeList) tube->ShowTutorial();
    }
}

void TubeManager::Select(Tube* tube) {
    if (CurSelectTube) CurSelectTube->PlayDeselectAnima(CurGameData[CurSelectTube->TubeId()]);
    // An empty tube lifts nothing, so tapping one that cannot take the selected run leaves no
    // selection.
    CurSelectTube = tube && tube->PlaySelectAnima() ? tube : nullptr;
}

void TubeManager::MoveSelectedTo(Tube& target) {
    Tube& source = *std::exchange(CurSelectTube, nullptr);
    // The count is an argument here because it must be taken before MoveIn shortens the source's
    // list and fills the target's slots.
    PlayMove(source.TubeId(), target.TubeId(), target.GetMoveCount(source));
    target.MoveIn(source, [this] {
        if (!IsWon()) return;
        // An earlier move may land after the winning tap; the wait counts from the last landing.
        mHandOver.Stop();
        mHandOver = StartRoutine(HandOverWhenAtRest());
    });
    // MoveIn has already changed both ball lists, so the win shows here with the balls still in
    // the air.
    CheckFinish();
}

int TubeManager::CountSettledTubes() const {
    return static_cast<int>(std::ranges::count_if(
        TubeList, [](const Tube* tube) { return tube->IsEmpty() || tube->IsFinish(); }));
}

void TubeManager::CheckFinish() {
    if (!IsWon()) return;
    GameManager::OnGameFinish().Raise(false);
    ClearStepStack();
    Screens().GamePanel->CloseTutorialTip();
}

float TubeManager::GetLevelProgress() const {
    // With an extra tube and a LevelTubeCount of 6, a won board has 7 settled tubes: 7 - 1 = 6,
    // and 6 / 6 gives 1.
    const int settled = CountSettledTubes() - (ExtraTube() > 0 ? 1 : 0);
    return static_cast<float>(settled) / static_cast<float>(LevelTubeCount());
}

bool TubeManager::IsPlayAnima() const {
    return std::ranges::any_of(TubeList, &Tube::PlayAnima) || Screens().GamePanel->IsPlayGoldCollect();
}

bool TubeManager::IsIdle() const {
    return GameManager::Instance()->State == GameManager::GameState::WaitUser && !IsPlayAnima();
}

Routine TubeManager::HandOverWhenAtRest() {
    co_await Seconds(kFinishDelay);
    while (IsPlayAnima()) co_await NextFrame();
    StartShowFinishUI();
}

void TubeManager::StartShowFinishUI() {
    if (HasFinish || IsPlayAnima()) return;
    HasFinish = true;
    if (UIGoldLeagueFinishPanel::FollowsThisLevel()) return Screens().GoldLeagueFinishPanel->ShowUI();
    GameManager::Instance()->CheckShowInterstitialAds(
        [](bool shown) { LevelEnd::Panel()->ShowUI(false, shown); });
}

Ball* TubeManager::GetLockOfKey(int ballID) const {
    const auto pair = AnimaKeyLockDic.find(ballID);
    return pair == AnimaKeyLockDic.end() ? nullptr
                                         : TubeList[TubeOfLock(pair->second)]->FindBall(pair->second);
}

void TubeManager::ClearLock(int ballID) {
    // Taking the pair out means that a second call for the same key finds nothing and opens
    // nothing.
    if (const auto pair = AnimaKeyLockDic.extract(ballID))
        TubeList[TubeOfLock(pair.mapped())]->ClearLock(pair.mapped());
}

}  // namespace quintrel
