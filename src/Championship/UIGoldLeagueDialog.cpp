/*
 * Runs the standings dialog from its opening to the change of league. ShowUI loads the real
 * standings and starts a routine that fades the board in, slides the rows in and then ends the
 * busy state. For a finished league the routine goes on to the reward screen, and closing that
 * calls UpdateUI, which loads the next league into the open dialog.
 */
#include "Championship/UIGoldLeagueDialog.h"

#include "Championship/ChampionshipData.h"
#include "Championship/UIChampionshipHelpPanel.h"
#include "Championship/UIGoldLeagueRewardPanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

/// Lets the board pop in before a finished league covers it.
constexpr float kFinishDelay = 0.5f;
constexpr float kSettleTime = 0.6f;

}  // namespace

void UIGoldLeagueDialog::OnStart() {
    StandingsView::OnStart();
    OnPress(CloseBtn, [this] { CloseUI(); });
}

void UIGoldLeagueDialog::OnUpdate() {
    if (!mShowingReward) Header->ShowCountdown(mShowFinish);
}

void UIGoldLeagueDialog::SetBusy(bool busy) {
    StandingsView::SetBusy(busy);
    CurGroup->Interactable = !busy;
}

void UIGoldLeagueDialog::ShowUI(bool finish) {
    mShowFinish = finish;
    mShowingReward = false;
    BaseView::ShowUI();
    ScrollDataBank->InitRealData(true);
    InitHidden();
    StartRoutine(PlayShowAnima());
}

Routine UIGoldLeagueDialog::PlayShowAnima() {
    co_await NextFrame();
    if (mShowFinish) {
        CentreOnPlayer();
        co_await Seconds(kFinishDelay);
    }
    FadeIn();
    SlideRowsIn();
    // StaggerTime covers only the starts of the slides; the rest lets the last row settle.
    co_await Seconds(StaggerTime() + kSettleTime);
    SetBusy(false);
    if (mShowFinish) {
        ShowReward();
    } else if (!ChampionshipData::ShowChampionshipHelp()) {
        Screens().ChampionshipHelpPanel->ShowUI();
    }
}

void UIGoldLeagueDialog::SlideRowsIn() const {
    int position = 0;
    for (NormalGoldLeagueItem* row : ShowList())
        row->PlayMoveInAnima(
            position++, [row] { row->PlaySaoGuang(); }, 0);
}

void UIGoldLeagueDialog::ShowReward() {
    mShowingReward = true;
    Screens().GoldLeagueRewardPanel->SetOnCloseCallBack([this] {
        // Redraws before the flag is cleared, so that the countdown resumes over the new league's
        // rows.
        UpdateUI();
        mShowingReward = false;
    });
    Screens().GoldLeagueRewardPanel->ShowUI();
    // Whoever has finished a league no longer gets the help by itself at the next opening.
    ChampionshipData::ShowChampionshipHelp.Set(true);
}

void UIGoldLeagueDialog::UpdateUI() {
    ScrollDataBank->InitRealData(true);
    InitStandings();
    // Needed here because rows bound while the screen is busy do not start to shine.
    ShinePlayerRow();
    SlideRowsIn();
    GameTool::StartDelayShow(*this, StaggerTime(), [this] { SetBusy(false); });
}

}  // namespace quintrel
