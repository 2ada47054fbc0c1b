/*
 * Plays the end of a league level: the gold flies to the player's row, the row counts it and is
 * carried to its new rank, and the continue button leads on. The list keeps the rows of
 * InitShowData until ShowNewStandings loads the real ones; in between, SelfGoldLeagueItem stands
 * in for the player's row. The steps are routines awaited in turn, and the screen stays busy until
 * the continue button has popped in. Without gold, the steps between opening and button are
 * skipped.
 */
#include "Championship/UIGoldLeagueFinishPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Anima/GroupPop.h"
#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Championship/UIGoldLeagueRewardPanel.h"
#include "Game/TubeManager.h"
#include "GameFlow/FxManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/LevelEnd.h"
#include "GameFlow/UIGamePanel.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {
namespace {

/// The gold balls leave their counter this long before the screen covers it.
constexpr float kLeadTime = 0.3f;
constexpr float kPauseBeforeJump = 0.1f;

/// Turns the callback of an animation into something that a routine can wait for.
class Completion {
public:
    Action Callback() const {
        // The flag is shared, so the animation may outlive the routine, or end after it, without
        // writing to freed memory.
        return [done = mDone] { *done = true; };
    }
    Wait Reached() const {
        // If the callback has already run, the wait ends at once, so a routine can start an
        // animation, wait for other things and ask for its end later.
        return Until([done = mDone] { return *done; });
    }

private:
    std::shared_ptr<bool> mDone = std::make_shared<bool>(false);
};

void ShowFinishUI() {
    // The level-end screen follows this one without a gap, so its mask starts dark, as it does after an ad.
    GameManager::Instance()->CheckShowInterstitialAds([] { LevelEnd::Panel()->ShowUI(false, true); });
}

}  // namespace

bool UIGoldLeagueFinishPanel::FollowsThisLevel() {
    return GameManager::Instance()->IsLeagueLevel() && ChampionshipData::League() > 0;
}

void UIGoldLeagueFinishPanel::OnStart() {
    StandingsView::OnStart();
    OnPress(ContinueBtn, [this] { OnClickContinueBtn(); });
}

void UIGoldLeagueFinishPanel::ShowUI() {
    BaseView::ShowUI();
    FireBaseManager::LogLeaugePlayerEvent(ChampionshipData::PlayerLevel());
    mGold = TubeManager::Instance()->LevelGoldCollect;
    ScrollDataBank->InitShowData();
    InitHidden();
    GroupPop::Hide(*ContinueBtnGroup);
    const int own = ScrollDataBank->UserPos;
    // The carried row gets the same record as the player's row in the list, and stays hidden until
    // the gold has landed.
    SelfGoldLeagueItem->ScrollCellIndex(own, ScrollDataBank->GetLoopListBankData(own)->Content);
    SelfGoldLeagueItem->HideSelf();
    StartRoutine(PlayShowAnima());
}

Routine UIGoldLeagueFinishPanel::PlayShowAnima() {
    co_await NextFrame();
    CentreOnPlayer();
    co_await NextFrame();
    SlideRowsIn();
    const Completion goldShown;
    // Starts before the fade and is awaited only after the stagger, so the two run side by side
    // and the longer one sets the pace.
    Screens().GamePanel->PlayGoldBallFinishAnima(goldShown.Callback());
    co_await Seconds(kLeadTime);
    FadeIn();
    co_await Seconds(StaggerTime());
    co_await goldShown.Reached();
    if (mGold > 0) {
        co_await PlayGoldBallCollectAnima();
        co_await PlayRankChangeAnima();
    }
    ShowContinue();
}

void UIGoldLeagueFinishPanel::SlideRowsIn() const {
    int position = 0;
    // The rows are started before FadeIn, so they get the same lead time that the routine waits
    // before it.
    for (NormalGoldLeagueItem* row : ShowList()) row->PlayMoveInAnima(position++, {}, kLeadTime);
}

void UIGoldLeagueFinishPanel::FloatPlayerRow() const {
    // The list's row is hidden and the carried one shown in one go, so the change is not seen. The
    // list's row may be out of view, hence the check.
    if (const NormalGoldLeagueItem* own = Row(ScrollDataBank->UserPos)) own->HideSelf();
    SelfGoldLeagueItem->ShowSelf();
}

Routine UIGoldLeagueFinishPanel::PlayGoldBallCollectAnima() {
    co_await Seconds(kPauseBeforeJump);
    if (const NormalGoldLeagueItem* own = Row(ScrollDataBank->UserPos)) {
        // Has to come before the jump, which takes its target from the carried row's position.
        SelfGoldLeagueItem->GetNode().SetWorldPosition(own->GetNode().WorldPosition());
    }
    const Completion landed, counted;
    FxManager::Instance()->PlayGoldFinishBallJumpAnima(SelfGoldLeagueItem->GetGoldBallPos(),
                                                       landed.Callback());
    co_await landed.Reached();
    FloatPlayerRow();
    SelfGoldLeagueItem->PlayGoldBallCollectAnima(mGold, GoldBallCollectCurve, counted.Callback());
    co_await counted.Reached();
}

Routine UIGoldLeagueFinishPanel::PlayRankChangeAnima() {
    const int own = ScrollDataBank->UserPos;
    // The target comes from the real gold, while the player's position is still that of the old
    // rows. The two are equal if the gain changes no rank.
    const int target = ScrollDataBank->GetIndexByGold(ChampionshipData::GoldBall());
    const Completion lifted, scrolled;
    SelfGoldLeagueItem->PlayMoveUpAnima(lifted.Callback());
    co_await lifted.Reached();
    // Half a second if the rank stays the same, a full one if the list has to travel.
    ScrollRect->ScrollToCellWithinTime(own, target, target == own ? 0.5f : 1, 0,
                                       RecyclingList::ScrollMode::ToCenter, scrolled.Callback());
    co_await scrolled.Reached();
    co_await PlayRankMoveAnima(target);
}

Routine UIGoldLeagueFinishPanel::PlayRankMoveAnima(int target) {
    co_await NextFrame();
    for (NormalGoldLeagueItem* row : ShowList()) {
        // With the player at index 7 and the target at 4, rows 4, 5 and 6 drop and clear place 4,
        // and the carried row shows rank 5. With no change of rank, no row drops.
        if (row->GetIndexID() >= target && row->GetIndexID() < ScrollDataBank->UserPos)
            row->PlayDropDownAnima(0);
    }
    // At the same moment, so that no rank shows twice.
    SelfGoldLeagueItem->ShowRank(target + 1);
    const Vec2 place = Row(target) ? Row(target)->GetNode().WorldPosition() : Vec2{0};
    const Completion arrived;
    SelfGoldLeagueItem->PlayMoveDownAnima(place, RankMoveUpCurve, arrived.Callback());
    co_await arrived.Reached();
    ShowNewStandings();
}

void UIGoldLeagueFinishPanel::ShowNewStandings() {
    ChampionshipData::GoldBallShow.Set(ChampionshipData::GoldBall());
    ScrollDataBank->InitRealData(false);
    ScrollRect->RefreshCells();
    SelfGoldLeagueItem->HideSelf();
    ShinePlayerRow();
}

void UIGoldLeagueFinishPanel::ShowContinue() {
    // Ends the busy state that began in InitHidden, and only after the pop, so an early press has
    // no effect.
    GroupPop::Play(*ContinueBtnGroup, [this] { SetBusy(false); });
}

void UIGoldLeagueFinishPanel::OnClickContinueBtn() {
    CloseUI();
    // While the league runs on, the level-end screen follows directly. Once it is over, the reward
    // panel comes first and its closing leads there, so either path reaches ShowFinishUI.
    if (!ChampionshipTool::IsLeagueOver()) return ShowFinishUI();
    Screens().GoldLeagueRewardPanel->SetOnCloseCallBack(ShowFinishUI);
    Screens().GoldLeagueRewardPanel->ShowUI(false);
}

}  // namespace quintrel
