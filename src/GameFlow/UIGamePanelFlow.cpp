// Between a prepared board and the first tap: new skins, the special level, the league, and the tips.
#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Championship/UIBallChallengeDialog.h"
#include "Championship/UIGoldLeagueDialog.h"
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "Game/Tutorial.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/UINewSkinPanel.h"
#include "UI/UISpecialPanel.h"

namespace quintrel {

namespace {

struct Tip {
    int TextKey;
    float Height;
};

// The order of the cases decides: the daily guide wins over everything, and any other daily level
// stops at the second line, so the tips of the first two levels can't show on a daily one.
std::optional<Tip> CurrentTip() {
    if (Tutorial::IsGuidingDaily()) return Tip{GlobalData::ChallengeTutorialTipKey, 280};
    if (GameManager::Instance()->IsDailyLevel()) return std::nullopt;
    if (Tutorial::IsFirstLevel()) return Tip{GlobalData::TutorialTipKey[GlobalData::Tutorial()], 350};
    if (Tutorial::IsSecondLevel()) return Tip{GlobalData::TutorialTipKey.back(), 540};
    return std::nullopt;
}

}  // namespace

void UIGamePanel::ShowNext() {
    GameManager::Instance()->StartRoutine(ShowNextRoutine());
}

Routine UIGamePanel::ShowNextRoutine() {
    UpdateChampionshipUI();
    // The two calls run in order and stop at the first that opens a panel, so at most one opens
    // here. The routine then ends without raising OnGameStart, and the panel's close callback
    // carries on.
    if (isFromAuto && (PresentNewSkin() || OfferSpecialLevel())) co_return;
    co_await NextFrame();
    GameManager::OnGameStart().Raise();
}

bool UIGamePanel::PresentNewSkin() {
    const SkinData* skin = SkinManager::NewUnlockSkinData();
    // A skin held back by this test stays pending, since only OnNewSkinClosed clears it.
    if (!skin || (skin->LimitType() == SkinData::ByCoins && !UserData::ShowCoinUnlock())) return false;
    Screens().NewSkinPanel->SetOnCloseCallBack([this] { OnNewSkinClosed(); });
    Screens().NewSkinPanel->ShowUI();
    return true;
}

void UIGamePanel::OnNewSkinClosed() {
    // Cleared before anything else starts, or the next PresentNewSkin would find the same skin
    // again.
    SkinManager::NewUnlockSkinData() = nullptr;
    // The special level still gets its turn after a skin. If its panel opens, that panel's close
    // callback starts the level instead.
    if (!OfferSpecialLevel()) StartNextLevel(true, false);
}

bool UIGamePanel::OfferSpecialLevel() {
    if (!showSpecial || !GameManager::Instance()->IsNormalLevel() || !GameManager::IsSpecialLevelDue())
        return false;
    Screens().SpecialPanel->SetOnCloseCallBack([this] { StartNextLevel(true, false); });
    Screens().SpecialPanel->ShowUI();
    return true;
}

void UIGamePanel::StartNextLevel(bool fromAuto, bool offerSpecial) {
    ShowUI(fromAuto, false, offerSpecial);
    // Arms one pass of CheckGoldLeagueDialog.
    CheckGoldLeague = true;
    GameManager::Instance()->CreateNormalGame(-1);
    TubeManager::Instance()->PlayZoomInAnima();
}

void UIGamePanel::CheckLeagueIntro() {
    if (!GameManager::Instance()->IsLeagueLevel() || UserData::Stage() < GlobalData::ChampionshipStartLevel)
        return;
    if (ChampionshipData::ShowChampionshipStart()) return;
    LeaveBoard();
    Screens().BallChallengeDialog->ShowUI();
}

void UIGamePanel::CheckGoldLeagueDialog() {
    // The exchange comes first and lowers the flag on every call, so a level outside the league
    // uses the check up as well.
    if (!std::exchange(CheckGoldLeague, false) || !GameManager::Instance()->IsLeagueLevel()) return;
    if (ChampionshipTool::IsLeagueOver()) ShowStandings(true);
}

void UIGamePanel::ShowStandings(bool leagueIsOver) {
    LeaveBoard();
    PauseFor(*Screens().GoldLeagueDialog);
    Screens().GoldLeagueDialog->ShowUI(leagueIsOver);
}

void UIGamePanel::UpdateTutorialTip() const {
    const std::optional<Tip> tip = CurrentTip();
    // Set even without a tip, so that the group of an earlier one is hidden.
    GameTool::SetGroupState(TutorialGroup, tip.has_value());
    if (!tip) return;
    TutorialTipLabel->SetText(tip->TextKey);
    TutorialGroup->GetNode().At({0, tip->Height});
}

void UIGamePanel::CloseTutorialTip() const {
    Tutorial::StopFinger();
    GameTool::SetGroupState(TutorialGroup, false);
}

}  // namespace quintrel
