// The board's side of the props: undo, the extra tube, and the count of idle hints.
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "Tools/GameTool.h"

namespace quintrel {

namespace {

using GameState = GameManager::GameState;

/// After a video the tube waits for the player to be looking again.
constexpr float kArrivalAfterVideo = 0.5f;
constexpr float kIdleHintTime = 3;

}  // namespace

void TubeManager::StepBack() {
    if (!CanStepBack()) return;
    // The records go back first and the views are then rebuilt from them, so an undo is not
    // animated and also drops the selection.
    UndoMove();
    UpdateTubeBall();
}

void TubeManager::AddExtraTube(int height, bool isVideo, const std::function<void(bool)>& callback) {
    if (!AddExtraSlots(height)) return;
    Call(callback, CanAddTube());
    // True only for the slots that created the tube: adding 2 to none makes 2 == 2, while adding 2
    // more makes 2 == 4, and the tube that is there grows instead.
    const bool addNewTube = height == ExtraTube();
    if (!isVideo) return OnAddTube(addNewTube);
    // The records already hold the new slots but the view does not. Leaving WaitUser keeps IsIdle
    // false until both agree again.
    GameManager::Instance()->State = GameState::ShowDialog;
    mTubeArrival = StartRoutine(GameTool::DelayShow(kArrivalAfterVideo, [this, addNewTube] {
        GameManager::Instance()->State = GameState::WaitUser;
        OnAddTube(addNewTube);
    }));
}

void TubeManager::OnAddTube(bool addNewTube) {
    Slots& slots = CurGameData.back();
    if (!addNewTube) return TubeList.back()->ChangeHeight(Count(slots));
    CalculateTubePos();
    InitTube();
    TubeList.back()->SetHeight(Count(slots));
    // Only the new tube is filled; a full rebuild would cut short what the other tubes are
    // playing.
    TubeList.back()->InitBalls(Count(TubeList) - 1, slots);
    UpdateTubePos(false);
}

int TubeManager::GetAddTubeCount() const {
    return GameManager::Instance()->IsSpecialLevel() ? std::min(ExtraTube(), 1) : ExtraTube();
}

void TubeManager::OnUpdate() {
    const GameManager& game = *GameManager::Instance();
    // Returning here holds the wait without clearing it: after 2 s and a dialog, 1 s is left.
    if (!game.IsNormalLevel() || game.State != GameState::WaitUser || !CanStepBack() || !CanAddTube()) return;
    const int stage = UserData::Stage();
    if (stage < GlobalData::TIP_STAT_STAGE || UserData::TipStage() == stage ||
        UserData::TipTime() >= GlobalData::TIP_MAX_TIME)
        return;
    mRetention += App().DeltaTime();
    if (mRetention < kIdleHintTime) return;
    ResetRetention();
    UserData::TipStage.Set(stage);
    UserData::TipTime.Add(1);
}

}  // namespace quintrel
