// What the in-game screen counts: the two props, and the gold balls of a league level.
#include "Analytics/FireBaseManager.h"
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "GameFlow/FxManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIToastPanel.h"

namespace quintrel {

namespace {

constexpr int kUndosPerVideo = 5;
constexpr int kGoldBallsPerLevel = 4;
/// The board stays busy this long after the last gold ball has arrived.
constexpr float kGoldLinger = 0.3f;

/// The limit on videos holds only outside a league.
bool IsPlainNormalLevel() {
    return GameManager::Instance()->Mode == GameManager::GameMode::Normal;
}

}  // namespace

// The full refresh, which also logs that a video is on offer. UpdatePropCounts touches the counts
// alone and logs nothing, so it suits a change of numbers only.
void UIGamePanel::UpdatePropButtons() const {
    UpdateAddTubeBtn();
    SetAddTubeUsable(TubeManager::Instance()->CanAddTube());
    UpdateStepBackBtn();
    FireBaseManager::LogVideoAppearEvent(NewStepBackBtn->PositionName);
}

void UIGamePanel::UpdatePropCounts() const {
    UpdateAddTubeBtn();
    UpdateStepBackBtn();
}

void UIGamePanel::UpdateStepBackBtn() const {
    NewStepBackBtn->UpdateData(UserData::BackProp(), UserData::CanShowBackVideo(IsPlainNormalLevel()));
}

void UIGamePanel::UpdateAddTubeBtn() const {
    // A special level's extra tube comes whole, and only a video pays for it.
    const int usable = GameManager::Instance()->IsSpecialLevel() ? 0 : UserData::AddProp();
    NewAddTubeBtn->UpdateData(usable, UserData::CanShowAddVideo(IsPlainNormalLevel()));
}

void UIGamePanel::SetAddTubeUsable(bool usable) const {
    NewAddTubeBtn->SetInteractable(usable);
    if (usable) FireBaseManager::LogVideoAppearEvent(NewAddTubeBtn->PositionName);
}

void UIGamePanel::UseStepBack() const {
    const GameManager& game = *GameManager::Instance();
    // Leaves before the prop is taken, so a tap with nothing to undo costs nothing.
    if (!TubeManager::Instance()->CanStepBack()) return Screens().ToastPanel->ShowUI(GlobalData::NO_STEP_TIP);
    UserData::BackProp.Add(-1);
    if (!game.IsDailyLevel()) UserData::WithdrawCount.Add(1);
    game.LogPropEvent(FireBaseManager::LogPropWithdrawEvent);
    TubeManager::Instance()->StepBack();
    UpdateStepBackBtn();
    // Logged only when the last undo has gone: a step from 1 to 0 logs it, one from 5 to 4
    // doesn't.
    if (UserData::BackProp() == 0) FireBaseManager::LogVideoAppearEvent(NewStepBackBtn->PositionName);
}

void UIGamePanel::AddStepBack() const {
    // Added to what is left, so 0 becomes 5 and 2 becomes 7.
    UserData::BackProp.Add(kUndosPerVideo);
    UserData::BackVideoCount.Add(1);
    UpdateStepBackBtn();
}

void UIGamePanel::UseAddTube(bool isVideo) const {
    const GameManager& game = *GameManager::Instance();
    TubeManager& board = *TubeManager::Instance();
    // The prop is charged in the callback, not up front, so the count drops only when the board
    // runs it. A special level asks for the whole capacity at once, yet still for a single prop.
    board.AddExtraTube(game.IsSpecialLevel() ? board.Capacity() : 1, isVideo, [&](bool canAddMore) {
        UserData::AddProp.Add(-1);
        game.LogPropEvent(FireBaseManager::LogPropAddEvent);
        UpdateAddTubeBtn();
        SetAddTubeUsable(canAddMore);
    });
}

// The video's prop goes into the stock first, and UseAddTube takes it out again through its
// callback: a stock of 2 goes to 3 and back to 2. Outside WaitUser it simply stays at 3.
void UIGamePanel::AddTubeProp() const {
    UserData::AddProp.Add(1);
    UserData::AddVideoCount.Add(1);
    UpdateAddTubeBtn();
    // An answer that comes after the level was won or left leaves the prop for later.
    if (GameManager::Instance()->State == GameManager::GameState::WaitUser) UseAddTube(true);
}

void UIGamePanel::UpdateChampionshipUI() {
    GameTool::SetGroupState(ChampionshipGroup, GameManager::Instance()->IsLeagueLevel());
    // Replaces the panel's own count with the board's, so the board has to be prepared before this
    // runs.
    GoldCollect = TubeManager::Instance()->LevelGoldCollect;
    UpdateGoldLabel();
}

void UIGamePanel::UpdateGoldLabel() const {
    GoldCollectLabel->Text = fmt::format("{}/{}", GoldCollect, kGoldBallsPerLevel);
}

void UIGamePanel::PlayCollectAnima(Vec2 ballPos, int delayIndex, Action startCallback) {
    // Raised before the ball is launched, because OnGoldArrived knows the last ball by this
    // maximum. With indices 0, 1 and 2, the first two arrivals only move the label, and the third
    // starts the wait that ends in ResetDelayIndex.
    mMaxDelayIndex = std::max(mMaxDelayIndex, delayIndex);
    FxManager::Instance()->PlayGoldBallCollectAnima(
        ballPos, GoldBallPos->WorldPosition(), delayIndex, [this, delayIndex] { OnGoldArrived(delayIndex); },
        std::move(startCallback));
}

void UIGamePanel::OnGoldArrived(int delayIndex) {
    // Capped so that the label can't pass "4/4", even if one more ball arrives.
    GoldCollect = std::min(GoldCollect + 1, kGoldBallsPerLevel);
    UpdateGoldLabel();
    if (delayIndex == mMaxDelayIndex)
        GameTool::StartDelayShow(*this, kGoldLinger, [this] { ResetDelayIndex(); });
}

void UIGamePanel::PlayGoldBallFinishAnima(Action callback) const {
    // The number of balls comes from the board, as GoldCollect grows only when a ball has landed.
    FxManager::Instance()->PlayGoldFinishBallAppearAnima(
        GoldBallPos->WorldPosition(), TubeManager::Instance()->LevelGoldCollect, std::move(callback));
}

}  // namespace quintrel
