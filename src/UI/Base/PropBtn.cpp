/*
 * Runs a button that uses a prop when some are left and otherwise offers a video for one.
 * UpdateData sets the stock that a click acts on. For a video the game is put into ShowDialog, and
 * either the answer or the timeout puts it back to WaitUser.
 */
#include "UI/Base/PropBtn.h"

#include "Game/TubeManager.h"
#include "Game/Tutorial.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/RewardedVideo.h"
#include "Tools/GameTool.h"

namespace quintrel {

namespace {

using GameState = GameManager::GameState;

constexpr int kLargestShown = 99;
/// The game goes on after this long even if the host never answers.
constexpr float kVideoTimeout = 2;

}  // namespace

void PropBtn::OnStart() {
    CurBtn->OnClick.Add(*this, [this] { OnClickButton(); });
}

void PropBtn::UpdateData(int propNum, bool videoState) {
    mPropNum = propNum;
    mVideoState = videoState;
    GameTool::SetGroupState(VideoGroup, propNum <= 0);
    GameTool::SetGroupState(NumGroup, propNum > 0);
    NumLabel->Text = propNum > kLargestShown ? "99+" : std::to_string(propNum);
}

void PropBtn::SetInteractable(bool active) const {
    CurBtn->Interactable = active;
    FaceImg->Look = active ? Material::Normal : Material::Grey;
    GameTool::SetGroupState(BadgeGroup, active);
}

void PropBtn::OnClickButton() {
    if (!TubeManager::Instance()->IsIdle()) return;
    Tutorial::StopFinger();
    TubeManager::Instance()->ResetRetention();
    AudioManager::PlayButtonSound();
    if (mPropNum > 0) return OnUseProp.Raise();
    if (!RewardedVideo::CheckReady(mVideoState)) return;

    GameManager::Instance()->State = GameState::ShowDialog;
    mHoldsGame = true;
    // Started before the request, so that an answer arriving during the call finds the timer to
    // stop.
    mTimeout = StartRoutine(GameTool::DelayShow(kVideoTimeout, [this] { ResumeGame(); }));
    RewardedVideo::Request(*this, {PositionName}, [this](bool watched) { VideoFinish(watched); });
}

void PropBtn::VideoFinish(bool isFinish) {
    mTimeout.Stop();
    ResumeGame();
    // A late answer still counts: after 5 s the game has long resumed at 2 s, but a watched video
    // raises the event.
    if (isFinish) OnAddProp.Raise();
}

void PropBtn::ResumeGame() {
    // Only the first of timeout and answer sets the state; a later one would overwrite what the
    // game has moved on to.
    if (std::exchange(mHoldsGame, false)) GameManager::Instance()->State = GameState::WaitUser;
}

}  // namespace quintrel
