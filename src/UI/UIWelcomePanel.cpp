/*
 * Pays out coins and props, then plays the appearance. ShowUI() goes from InitUI(), which pays and
 * fills the labels, to InitAnima(), which hides the parts, to the Appear() routine, which brings
 * them in one after another. Claim itself only plays the coin flight and closes.
 */
#include "UI/UIWelcomePanel.h"

#include "Analytics/FireBaseManager.h"
#include "Anima/GroupPop.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Clock.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr std::array kGift{GlobalData::WelcomeCoinReward, GlobalData::WelcomeBackReward,
                           GlobalData::WelcomeAddReward};
constexpr int kCoinsInFlight = 15;

}  // namespace

bool UIWelcomePanel::IsDue() {
    // A default time means that no logout is on record or the gift is already paid. Days count
    // from midnight of the logout day: were WelcomeBackDays 3, a logout on the 10th at 23:00 would
    // be due just after the 13th begins.
    const DateTime left = UserData::LogoutTime();
    return left != DateTime{} && left.Date().AddDays(GlobalData::WelcomeBackDays) < App().GetClock().Now();
}

void UIWelcomePanel::OnCreate() {
    BaseView::OnCreate();
    ClaimBtn->OnClick.Add(*this, [this] { OnClickClaimBtn(); });
}

void UIWelcomePanel::ShowUI() {
    BaseView::ShowUI();
    InitUI();
    InitAnima();
    StartRoutine(Appear());
}

void UIWelcomePanel::InitUI() const {
    UIDataManager& display = *UIDataManager::Instance();
    // Makes IsDue() false, so this absence is not rewarded twice.
    UserData::LogoutTime.Set(DateTime{});
    display.UpdateCoin();
    UserData::Coin.Add(GlobalData::WelcomeCoinReward);
    display.AddCoin(GlobalData::WelcomeCoinReward);
    UserData::BackProp.Add(GlobalData::WelcomeBackReward);
    UserData::AddProp.Add(GlobalData::WelcomeAddReward);
    display.UpdateProp();
    Screens().GamePanel->UpdatePropCounts();
    FireBaseManager::LogReturnRewardEvent();

    for (int i = 0; i < Count(kGift); ++i) RewardLabelList[i]->Text = fmt::format("X {}", kGift[i]);
    Coins->Reset(false);
}

void UIWelcomePanel::InitAnima() {
    PlayAnima = true;
    MaskGroup->Alpha = 0;
    for (CanvasGroup* group : {TitleGroup, TipGroup, ClaimGroup}) GroupPop::Hide(*group);
    for (CanvasGroup* reward : RewardGroupList) GroupPop::Hide(*reward);
    for (CanvasGroup* label : RewardLabelGroupList) label->Alpha = 0;
}

// Counted from the start, the rewards pop at 0.3 s, the title at about 0.37, the labels at 0.47,
// the tip at 0.57 and the Claim button at 0.9.
Routine UIWelcomePanel::Appear() {
    TweenFade(*MaskGroup, 1, 7.0f / 30);
    co_await Seconds(0.3f);
    for (CanvasGroup* reward : RewardGroupList) GroupPop::Play(*reward, 1.0f / 6, 4.0f / 15);
    co_await Seconds(1.0f / 15);
    GroupPop::Play(*TitleGroup);
    co_await Seconds(0.1f);
    for (CanvasGroup* label : RewardLabelGroupList) TweenFade(*label, 1, 4.0f / 15);
    co_await Seconds(0.1f);
    GroupPop::Play(*TipGroup);
    co_await Seconds(1.0f / 3);
    GroupPop::Play(*ClaimGroup, [this] { PlayAnima = false; });
}

void UIWelcomePanel::OnClickClaimBtn() {
    // Sets the flag while testing it, so a second tap during the coin flight cannot collect again.
    if (std::exchange(PlayAnima, true)) return;
    AudioManager::PlayButtonSound();
    Coins->Collect(*CoinStart, kCoinsInFlight);
    GameTool::StartDelayShow(*this, CoinCounter::kCollectTime, [this] { CloseUI(); });
}

}  // namespace quintrel
