/*
 * Offers coins for a video and shows a countdown while the offer cools down. Refresh sets
 * ShowCoolDown, which keeps OnUpdate refreshing and makes OnClickCoin start no video. HasClose
 * tells a late video answer that the dialog is already closing.
 */
#include "UI/Shop/UIAddCoinPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Data/UserData.h"
#include "Engine/Core/Clock.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/RewardedVideo.h"
#include "UI/Framework/UIDataManager.h"

namespace quintrel {
namespace {

constexpr const char* kPlacement = "Coin";

}  // namespace

void UIAddCoinPanel::OnStart() {
    CoinBtn->OnClick.Add(*this, [this] { OnClickCoin(); });
    CloseBtn->OnClick.Add(*this, [this] {
        if (!BeginClose()) return;
        SetOnCloseCallBack({});
        FadeOut();
    });
}

void UIAddCoinPanel::ShowUI() {
    BaseView::ShowUI();
    Refresh();
    PopIn();
}

void UIAddCoinPanel::OnUpdate() {
    // The refresh that ends the countdown clears the flag, so the appear event is logged once then
    // and not on each frame.
    if (ShowCoolDown) Refresh();
}

void UIAddCoinPanel::Refresh() {
    // If the cool-down were 5 minutes, 90 seconds after a video the label would read 03:30.
    const TimeSpan left = TimeSpan::FromMinutes(GlobalData::VIDEO_CD) - UserData::LastVideoTime.Since();
    ShowCoolDown = left > TimeSpan{};
    if (ShowCoolDown) {
        CoinLabel->Text = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    } else {
        CoinLabel->Text = fmt::format("+{}", GlobalData::SKIN_VIDEO_REWARD);
        FireBaseManager::LogVideoAppearEvent(kPlacement);
    }
}

void UIAddCoinPanel::OnClickCoin() {
    if (HasClose) return;
    AudioManager::PlayButtonSound();
    if (!ShowCoolDown)
        RewardedVideo::Offer(*this, {kPlacement}, [this](bool watched) { VideoFinish(watched); });
}

void UIAddCoinPanel::VideoFinish(bool IsFinish) {
    if (!IsFinish) return;
    UserData::LastVideoTime.Set(App().GetClock().Now());
    UserData::Coin.Add(GlobalData::SKIN_VIDEO_REWARD);
    UIDataManager::Instance()->AddCoin(GlobalData::SKIN_VIDEO_REWARD);

    // A late answer may find the dialog dismissed, and nobody left to fly the coins to the counter.
    if (std::exchange(HasClose, true)) return UIDataManager::Instance()->UpdateCoin(true, 1);
    // The callback is taken out before it runs, so it cannot run twice; the coins are already
    // added by then.
    Call(std::exchange(OnClose, {}));
    FadeOut();
}

}  // namespace quintrel
