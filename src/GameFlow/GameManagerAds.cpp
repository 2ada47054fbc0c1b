// The game manager's ads: it alone asks the host for one, always from behind the ad overlay.
#include "Analytics/AFADManager.h"
#include "Analytics/FireBaseManager.h"
#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "Platform/Platform.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIADLoading.h"

namespace quintrel {

namespace {

/// The overlay's lead of half a second, and a little more for the ad to cover the game.
constexpr float kInterstitialWait = 0.6f;

}  // namespace

void GameManager::ShowRewardVideo() {
    if (!Platform::IsVideoAdsReady()) return;
    Screens().ADLoading->ShowUI(UIADLoading::Kind::Video, [] {
        Platform::ShowVideoAds();
        FireBaseManager::LogVideoEvent("Show");
    });
}

void GameManager::RewardedVideoDisplayed(bool completed) {
    if (!completed) return;
    FireBaseManager::LogVideoEvent("Success");
    AFADManager::AddEcpi(Platform::GetVideoEcpm());
}

bool GameManager::CanShowInterstitialAds() const {
    return UserData::Stage() > GlobalData::AD_START_LEVEL;
}

bool GameManager::ShowInterstitialAds() {
    if (!CanShowInterstitialAds() || !Platform::IsShowInterstitialAdsReady()) return false;
    Screens().ADLoading->ShowUI(UIADLoading::Kind::Interstitial, [this] {
        IsShowInterstitial = true;
        FireBaseManager::LogInterstitialEvent("Show");
        AFADManager::WatchInterstitial();
        Platform::ShowAdsInterstitial();
    });
    return true;
}

void GameManager::InterstitialDisplayed() {
    IsShowInterstitial = false;
    AFADManager::AddEcpi(Platform::GetInterstitialEcpm());
}

void GameManager::CheckShowInterstitialAds(std::function<void(bool)> callback) {
    const bool shown = ShowInterstitialAds();
    GameTool::StartDelayShow(*this, shown ? kInterstitialWait : 0.0f,
                             [callback = std::move(callback), shown] { Call(callback, shown); });
}

void GameManager::CheckShowInterstitialAds(Action callback) {
    CheckShowInterstitialAds([callback = std::move(callback)](bool) { Call(callback); });
}

}  // namespace quintrel
