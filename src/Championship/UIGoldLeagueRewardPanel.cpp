/*
 * Settles a finished league, shows the player's rank and prize, and then shows the league that
 * comes next. Each opening runs in a fixed order: the settlement is stored in mResult, the widgets
 * are filled from it, everything to be animated is hidden, and a routine reveals it piece by
 * piece. Claiming only plays the coin flight and closes the view, since the coins were added on
 * opening. ReplaceNewLeague later swaps the prize for the next league, using widgets that were
 * already filled.
 */
#include "Championship/UIGoldLeagueRewardPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Anima/GroupPop.h"
#include "Championship/ChampionshipData.h"
#include "Championship/LeagueLook.h"
#include "Engine/Animation/Tween.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

/// The sequences are timed in thirtieths of a second.
constexpr float kBeat = 1.0f / 30;
constexpr int kFlyingCoins = 15;
// Both the last rank with a medal of its own and the index of the plain picture: rank 3 gives
// index 2, while rank 4 and all below it give index 3.
constexpr int kPlainMedal = 3;
/// For a demotion, a stay and a promotion.
constexpr std::array kRankTipKey{Text::LeagueDemoted, Text::LeagueStayed, Text::LeaguePromoted};

}  // namespace

void UIGoldLeagueRewardPanel::OnStart() {
    OpensHelp(HelpBtn);
    OnPress(ClaimBtn, [this] { OnClickClaimBtn(); });
    OnPress(NewLeagueBtn, [this] { CloseUI(); });
}

void UIGoldLeagueRewardPanel::ShowUI(bool showFade) {
    BaseView::ShowUI();
    InitData();
    InitUI();
    InitAnima(showFade);
    StartRoutine(PlayAppearAnima());
}

void UIGoldLeagueRewardPanel::InitData() {
    // The counter is read before the prize is saved, so that it starts from the old count.
    Coins->Reset(false);
    // Everything shown later is read from mResult, so this has to come before InitUI.
    mResult = ChampionshipTool::Settle();
    UIDataManager::Instance()->AddCoin(mResult.Rank.coin);
    FireBaseManager::LogLeaugeRankEvent(mResult.Tier, mResult.Rank.rank);
}

void UIGoldLeagueRewardPanel::InitUI() const {
    TitleLabel->SetText(LeagueLook::NameKey(ChampionshipData::DataLeague()));
    CurThophyImg->Source = LeagueLook::Trophy(mResult.League);
    ShowRank();

    // ReplaceNewLeague switches this group off, so a further opening has to switch it on again.
    GameTool::SetGroupState(RewardGroup, true);
    for (const auto& [prize, amount] :
         {std::pair{CoinReward, mResult.Rank.coin}, {PropReward, mResult.Rank.item}}) {
        // WonPrizes reads this active flag to decide which prizes are animated.
        prize.Item->SetActive(amount > 0);
        prize.Amount->Text = fmt::format("x {}", amount);
    }
    PropImg->SetImage(mResult.PropType);

    // Its contents are filled now but stay off until ReplaceNewLeague.
    GameTool::SetGroupState(NewLeagueGroup, false);
    ThophyImg->Source = LeagueLook::Trophy(mResult.NextLeague);
    const auto nextName = CustomText::Localize(LeagueLook::NameKey(mResult.NextLeague));
    // The state runs from -1 to 1 and is shifted to an index: -1 gives 0, the demotion text, and 1
    // gives 2, the promotion text. Any other state makes `at` throw.
    NewLeagueLabel->SetText(kRankTipKey.at(mResult.Rank.state + 1), {nextName.value_or("")});
}

void UIGoldLeagueRewardPanel::ShowRank() const {
    const int rank = mResult.Rank.rank;
    RankBgImg->SetImage(std::min(rank - 1, kPlainMedal));
    RankLabel->Text = rank > kPlainMedal ? std::to_string(rank) : "";
    // A narrow 1 before a wide digit would look off-centre.
    constexpr float kNudge = -7;
    // Shifts 10 and 12 to 19. In 11 both digits are narrow, so it stays centred, and the other
    // branch also undoes the shift of an earlier showing.
    RankLabel->GetNode().AnchoredPosition.x = rank / 10 == 1 && rank != 11 ? kNudge : 0;
}

// Relies on InitUI having set the active flags. The copies hold only pointers, so tweens on them
// reach the real widgets.
std::vector<UIGoldLeagueRewardPanel::Prize> UIGoldLeagueRewardPanel::WonPrizes() const {
    std::vector prizes{CoinReward, PropReward};
    std::erase_if(prizes, [](const Prize& prize) { return !prize.Item->IsActiveSelf(); });
    return prizes;
}

void UIGoldLeagueRewardPanel::InitAnima(bool showFade) {
    // A routine left from an earlier showing would otherwise go on revealing groups that are
    // hidden below.
    StopAllRoutines();
    MaskGroup->Alpha = showFade ? 0 : 1;
    // These are brought in by a plain fade, so zero alpha is enough; the groups in the next loop
    // are brought in by GroupPop and are hidden by it too.
    for (CanvasGroup* group : {TitleGroup, CoinReward.LabelGroup, PropReward.LabelGroup}) group->Alpha = 0;
    for (CanvasGroup* group : {YourRankGroup, RankGroup, RewardTipGroup, CoinReward.Group, PropReward.Group,
                               ClaimGroup, NewLeagueTipGroup, ThophyGroup, NewLeagueBtnGroup}) {
        GroupPop::Hide(*group);
    }
    SetBusy(true);
}

// The waits set the start of each step and do not wait for tweens to end. They add up to 38 beats,
// about 1.27 seconds, before the claim button pops in, and only the end of that pop clears the
// busy state.
Routine UIGoldLeagueRewardPanel::PlayAppearAnima() {
    TweenFade(*MaskGroup, 1, 7 * kBeat);
    co_await Seconds(9 * kBeat);
    TweenFade(*TitleGroup, 1, 3 * kBeat);
    co_await Seconds(4 * kBeat);
    GroupPop::Play(*RankGroup, 5 * kBeat, 8 * kBeat);
    co_await Seconds(2 * kBeat);
    GroupPop::Play(*YourRankGroup);
    co_await Seconds(5 * kBeat);
    GroupPop::Play(*RewardTipGroup);
    for (const Prize& prize : WonPrizes()) GroupPop::Play(*prize.Group);
    co_await Seconds(5 * kBeat);
    for (const Prize& prize : WonPrizes()) TweenFade(*prize.LabelGroup, 1, 8 * kBeat);
    co_await Seconds(13 * kBeat);
    GroupPop::Play(*ClaimGroup, [this] { SetBusy(false); });
}

void UIGoldLeagueRewardPanel::OnClickClaimBtn() {
    SetBusy(true);
    UIDataManager::Instance()->UpdateProp();
    Screens().GamePanel->UpdateAddTubeBtn();
    Screens().GamePanel->UpdateStepBackBtn();
    Coins->Collect(CoinReward.Group->GetNode(), kFlyingCoins);
    // The view stays open for the length of the coin flight, then the counter is reset to the
    // saved count before closing.
    GameTool::StartDelayShow(*this, CoinCounter::kCollectTime, [this] {
        Coins->Reset(false);
        CloseUI();
    });
}

Routine UIGoldLeagueRewardPanel::ReplaceNewLeague() {
    constexpr float kLeaveTime = 5 * kBeat;
    SetBusy(true);
    GameTool::SetGroupState(NewLeagueGroup, true);
    // The prize group is switched off only after the fade. The other fades here last equally long,
    // so they are not cut short.
    TweenFade(*RewardTipGroup, 0, kLeaveTime).OnComplete([this] {
        GameTool::SetGroupState(RewardGroup, false);
    });
    for (const Prize& prize : WonPrizes()) {
        TweenFade(*prize.Group, 0, kLeaveTime);
        TweenScale(prize.Group->GetNode(), 1.0f / 3, kLeaveTime);
        TweenFade(*prize.LabelGroup, 0, kLeaveTime);
    }
    TweenFade(*ClaimGroup, 0, kLeaveTime);
    GroupPop::Play(*ThophyGroup);
    co_await Seconds(2 * kBeat);
    GroupPop::Play(*NewLeagueTipGroup);
    co_await Seconds(18 * kBeat);
    GroupPop::Play(*NewLeagueBtnGroup, [this] { SetBusy(false); });
}

}  // namespace quintrel
