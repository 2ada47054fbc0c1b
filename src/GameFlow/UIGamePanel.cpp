/*
 * Runs the screen over the board: it turns button taps into changes of the game state, and the
 * game manager's events into labels, buttons and tips. Creating a level leads to OnGamePrepare,
 * which calls ShowNext, and that decides between a skin, a special offer and the start;
 * OnGameStart then dresses the screen for the level. Because ShowNext reads isFromAuto and
 * showSpecial, they have to be set, usually through ShowUI, before a level is created. Most
 * buttons act only while the board is idle, and dialogs hold the game through PauseFor.
 */
#include "GameFlow/UIGamePanel.h"

#include "Analytics/FireBaseManager.h"
#include "Championship/ChampionshipTool.h"
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "Game/Tutorial.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/RewardedVideo.h"
#include "GameFlow/SkinManager.h"
#include "Tools/GameTool.h"
#include "Tools/Saturate.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIBanner.h"
#include "UI/UIFinishPanel.h"
#include "UI/UIMainPanel.h"
#include "UI/UIQuitPanel.h"
#include "UI/UISettingPanel.h"

namespace quintrel {

namespace {

using GameState = GameManager::GameState;

constexpr float kBackHomeDelay = 1;
constexpr float kEntranceDelay = 0.1f;
constexpr float kPropStartY = -500;
constexpr float kPropRiseTime = 0.16666f;
constexpr float kSecondPropDelay = 0.06666f;

GameManager& Game() {
    return *GameManager::Instance();
}

TubeManager& Board() {
    return *TubeManager::Instance();
}

}  // namespace

void UIGamePanel::OnStart() {
    StartBtn->OnClick.Add(*this, [this] { OnClickStartBtn(); });
    SettingBtn->OnClick.Add(*this, [this] { OnClickSettingBtn(); });
    QuitBtn->OnClick.Add(*this, [this] { OnClickQuitBtn(); });
    SkipBtn->OnClick.Add(*this, [this] { OnClickSkipBtn(); });
    ChampionshipBtn->OnClick.Add(*this, [this] { OnClickChampionshipBtn(); });
    NewAddTubeBtn->OnUseProp.Add(*this, [this] { UseAddTube(false); });
    NewAddTubeBtn->OnAddProp.Add(*this, [this] { AddTubeProp(); });
    NewStepBackBtn->OnUseProp.Add(*this, [this] { UseStepBack(); });
    NewStepBackBtn->OnAddProp.Add(*this, [this] { AddStepBack(); });
    GameManager::OnGamePrepare().Add(*this, [this] { OnGamePrepare(); });
    GameManager::OnGameStart().Add(*this, [this] { OnGameStart(); });
}

// The countdown is rewritten on every update, but only in a league level; once the league is over
// it stays at zero.
void UIGamePanel::OnUpdate() {
    if (!Game().IsLeagueLevel()) return;
    ChampionshipTimeLabel->Text =
        ChampionshipTool::IsLeagueOver() ? "0m0s" : ChampionshipTool::GetChampionshipRemainTimeStr();
}

void UIGamePanel::ShowUI(bool fromAuto, bool isFromMain, bool offerSpecial) {
    BaseView::ShowUI();
    // A quick player is back before the board that they left has been hidden.
    mLeaving.Stop();
    isFromAuto = fromAuto;
    showSpecial = offerSpecial;
    UpdateButtonGroups();
    Tutorial::StopFinger();
    UpdateTutorialTip();
    Screens().uibanner->ShowWhenDue();
    UpdateChampionshipUI();
    // An entrance or pop-in already under way is left to finish rather than started over.
    if (isFromMain && !PlayAnima) PlayEntrance();
}

void UIGamePanel::PlayEntrance() {
    UpdateAddTubeBtn();
    UpdateStepBackBtn();
    PopTubesIn();
    TopAnimator->Park("AppearNew");
    GameTool::StartDelayShow(*this, kEntranceDelay, [this] {
        TopAnimator->Restart(Game().IsLeagueLevel() ? "AppearNew" : "Appear");
    });
    // Puts a button below its resting place at once and lets it rise after the delay. The second
    // button starts 0.1 + 0.06666 seconds in and arrives after about a third of a second.
    const auto rise = [](Node& button, float delay) {
        button.AnchoredPosition.y = kPropStartY;
        TweenAnchoredY(button, 0, kPropRiseTime).Ease(Easing::OutSine).Delay(kEntranceDelay + delay);
    };
    rise(NewStepBackBtn->GetNode(), 0);
    rise(NewAddTubeBtn->GetNode(), kSecondPropDelay);
}

void UIGamePanel::PopTubesIn() {
    // Stays set until the board reports the end of the pop-in; until then ShowUI starts no further
    // entrance and the standings do not open.
    PlayAnima = true;
    Board().PlayZoomInAnima([this] {
        PlayAnima = false;
        if (Tutorial::IsGuidingDaily()) Tutorial::PointFinger();
    });
}

void UIGamePanel::CloseUI() {
    BaseView::CloseUI();
    Tutorial::StopFinger();
}

void UIGamePanel::BackHome(bool hasDelay) {
    const auto hide = [this] {
        Board().BackHome();
        SkinManager::Instance()->BackHome();
        CloseUI();
    };
    // Drops a hide still waiting from an earlier call, so that it cannot strike later.
    mLeaving.Stop();
    // The delay is there for the home screen to cover the board. If this screen is already hidden
    // there is nothing to wait for.
    if (!hasDelay || !IsShown()) return hide();
    mLeaving = StartRoutine(GameTool::DelayShow(kBackHomeDelay, hide));
}

void UIGamePanel::LeaveForHome() {
    // Set before the screens change: a dialog that closes on the way home sees that the state is
    // no longer ShowDialog and does not resume the game.
    Game().State = GameState::BackHome;
    BackHome(true);
    Screens().MainPanel->ShowUI();
}

void UIGamePanel::OnGamePrepare() {
    UpdateLevelLabel();
    SkipBtn->GetNode().SetActive(false);
    // Forgets the gold flights of the previous level, before ShowNext may start this one.
    ResetDelayIndex();
    ShowNext();
}

void UIGamePanel::OnGameStart() {
    if (!Game().CurLevelData) return;
    SkipBtn->GetNode().SetActive(false);
    // Quit and settings exclude each other: a normal or league level shows settings, a special or
    // daily one shows quit.
    QuitBtn->GetNode().SetActive(!Game().IsNormalLevel());
    SettingBtn->GetNode().SetActive(Game().IsNormalLevel());
    UpdatePropButtons();
    UpdateLevelLabel();
    UpdateButtonGroups();
    UpdateTutorialTip();
    if (Tutorial::IsFirstLevel()) {
        Tutorial::PointFinger();
    } else {
        Tutorial::StopFinger();
    }
    CheckLeagueIntro();
    CheckGoldLeagueDialog();
}

int UIGamePanel::GetLevelLabelKey() {
    // Entry 0 is for normal and league levels, 1 for special and 2 for daily ones.
    return GlobalData::LevelLabelKey[Game().IsNormalLevel() ? 0 : Game().IsSpecialLevel() ? 1 : 2];
}

void UIGamePanel::UpdateLevelLabel() const {
    // A daily level is labelled with its day of the month, so the one for the 14th reads 14
    // whatever its id.
    LevelLabel->SetText(GetLevelLabelKey(), {Game().IsDailyLevel() ? Game().CurDate.Day() : Game().Level()});
}

void UIGamePanel::UpdateButtonGroups() const {
    const bool shown = !Tutorial::IsFirstLevel() && !Game().IsDailyTutorial();
    GameTool::SetGroupState(ButtonGroup, shown);
    GameTool::SetGroupState(NewPropCanvasGroup, shown);
}

void UIGamePanel::LeaveBoard() {
    Tutorial::StopFinger();
    Board().ResetRetention();
}

// Callers pause first and open the dialog afterwards, so the state and the close callback are in
// place by the time it shows.
void UIGamePanel::PauseFor(BaseView& dialog) {
    Game().State = GameState::ShowDialog;
    LeaveBoard();
    dialog.SetOnCloseCallBack([] {
        // The dialog may have led home, or to another level.
        if (Game().State != GameState::ShowDialog) return;
        Game().State = GameState::WaitUser;
        Tutorial::PointFinger();
    });
}

void UIGamePanel::OnClickStartBtn() {
    if (!Board().IsIdle()) return;
    AudioManager::PlayButtonSound();
    LeaveBoard();
    if (!Game().IsDailyLevel()) UserData::BQRestartCount.Add(1);
    // When RestartStep returns false, the level restarts at once, with neither a replay record nor
    // an ad. The restart count above has been raised in both cases.
    if (!Board().RestartStep()) return OnRestartGame();
    Game().LogPropEvent(FireBaseManager::LogPropReplayEvent);
    Game().CheckShowInterstitialAds([this] { OnRestartGame(); });
}

void UIGamePanel::OnRestartGame() {
    if (Game().IsNormalLevel() && UserData::Stage() > GlobalData::SKIP_START_LEVEL && Board().CanStepBack())
        UserData::RetryTime.Add(1);
    // Clears both flags before the level is created, so that a replay goes straight to the board
    // without presenting a skin or an offer.
    ShowUI(false, false, false);
    if (Game().IsNormalLevel()) {
        // -1 stands for the saved level.
        Game().CreateNormalGame(-1);
    } else if (Game().IsSpecialLevel()) {
        // The number is derived from the stage by whole division: with n levels per special,
        // stages n to 2n - 1 all give 1.
        Game().CreateSpecialGame(UserData::Stage() / GlobalData::LevelsPerSpecial);
    } else {
        // The number picks the overload that takes a level id, so CurDate is not passed again.
        Game().CreateDailyGame(Game().Level());
    }
    PopTubesIn();
}

void UIGamePanel::OnClickSettingBtn() {
    AudioManager::PlayButtonSound();
    if (!Board().IsIdle()) return;
    PauseFor(*Screens().SettingPanel);
    Screens().SettingPanel->ShowUI(true);
}

void UIGamePanel::OnClickQuitBtn() {
    // Normal levels are left through the settings, so quitting is refused for them even if the
    // button is reached.
    if (!Board().IsIdle() || Game().IsNormalLevel()) return;
    AudioManager::PlayButtonSound();
    PauseFor(*Screens().QuitPanel);
    Screens().QuitPanel->ShowUI();
}

void UIGamePanel::OnClickChampionshipBtn() {
    AudioManager::PlayButtonSound();
    if (Board().IsIdle() && !PlayAnima) ShowStandings(false);
}

void UIGamePanel::OnClickSkipBtn() {
    if (Game().State == GameState::GameFinish) return;
    RewardedVideo::Offer(*this, {"Skip"}, [this](bool watched) {
        // The state is checked again because the level may have ended between the request and the
        // answer.
        if (watched && Game().State != GameState::GameFinish) SkipLevel();
    });
}

void UIGamePanel::SkipLevel() {
    FireBaseManager::LogPropSkipEvent(UserData::Stage(), Game().IsSpecialLevel());
    LeaveBoard();
    GameManager::OnGameFinish().Raise(Game().IsNormalLevel());
    Screens().FinishPanel->ShowUI(true, false);
}

void UIGamePanel::StepLevel(int step) {
    if (!Board().IsIdle()) return;
    LeaveBoard();
    // Before the level is made, which would otherwise open with what followed the last win.
    ShowUI(false, false, false);
    // Saturates, so a step at the limit of int cannot overflow. Stepping back from 1 gives 0,
    // which for a normal or special level means the saved one, and for a daily one makes the game
    // manager count up from 1.
    const int level = SaturatingAdd(Game().Level(), step);
    if (Game().IsNormalLevel()) {
        Game().CreateNormalGame(level);
    } else if (Game().IsSpecialLevel()) {
        Game().CreateSpecialGame(level);
    } else {
        Game().CreateDailyGame(level);
    }
}

}  // namespace quintrel
