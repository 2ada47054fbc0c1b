// The game's one channel to its host: a wrapper for every host method, and the slots that the host's
// messages reach. Without a host a query answers its default and a command is dropped.
// docs/android-host.md lists the same methods from the host's side.
#pragma once

#include <filesystem>

#include "Base/BuildSettings.h"
#include "Base/SingletonDontDestory.h"

namespace quintrel {

/// The loading scene holds one on an object named "Platform"; it outlives that scene.
class Platform final : public SingletonDontDestory<Platform> {
public:
    using Void_Bool_Delegate = std::function<void(bool)>;

    // For the host's own services; the game only carries them.
    static constexpr const std::string_view& APPLICATION_ID = BuildSettings::ApplicationId;
    static constexpr const std::string_view& FACEBOOK_ID = BuildSettings::FacebookId;
    static constexpr const std::string_view& FACEBOOK_DISPLAY_NAME = BuildSettings::FacebookDisplayName;
    static constexpr const std::string_view& AppsFlyerKey = BuildSettings::AppsFlyerKey;
    static constexpr const std::string_view& apple_id = BuildSettings::AppleId;

    /// The host's launch screen has run out. Only a living bridge finds that out.
    static bool& IsHaveshowFakeLoadingover();
    /// Whether the vibration commands reach the host: `Platform::IsVibrate() = true`.
    static bool& IsVibrate();

    // Slots. The bridge never clears one.

    Event<> OnAdsClicked;
    /// True: the video was watched to the end. Whoever offers a video assigns it just before.
    Void_Bool_Delegate OnVideoAdsFinished;
    Void_Bool_Delegate OnVideoAdsStateChange;
    Action OnRateClosed;
    Action OnVersionChanged;
    Action OnIDFACallback;

    // Ads

    static bool IsVideoAdsReady();
    static bool IsShowInterstitialAdsReady();
    static bool IsBannerAdsReady();
    static bool IsBannerAdsShowing();
    /// In density-independent units.
    static int GetBannerHeight();
    /// The value of the ad just shown; -1 when it is not known.
    static float GetVideoEcpm();
    static float GetInterstitialEcpm();
    /// The banner.
    static void ShowFeatureView();
    static void HideFeatureView();
    /// No message follows an interstitial: the return of focus marks its end.
    static void ShowAdsInterstitial();
    static void ShowVideoAds();

    // The device and the application

    static int GetDebugState();
    /// Of the launch screen; 0 or less when it has run out.
    static std::int64_t GetTimeLeft();
    static std::string GetPhoneModel();
    static std::int64_t GetPhoneMemory();
    static int GetAPILevel();
    static std::string GetLanguage();
    static std::string GetCountry();
    /// The unsafe strip at the top of the screen, in pixels.
    static int GetSafeHeight();
    /// The A/B variant, and its name.
    static bool IsVersionB();
    static std::string GetVersionName();
    static std::string GetAppVersion();

    static void HideFakeLoading();
    static void Rating();
    static void ApplyPermission();
    static void UpdateSafeHeight();
    static void SetNotificationAlarm();
    static void ClearNotification();
    static void Vibrate();
    static void VibrateBig();
    static void VibrateMid();
    static void VibrateTwice();
    static void ShareImage(std::string imagePath, std::string text, int extraData);
    static void ToastLong(std::string toastString);
    static void ToastShort(std::string toastString);

    // Analytics

    static void FirebaseUserLevel(int level);
    static void FirebaseLogEvent(std::string title, std::string name, std::string value);
    static void BQLogEvent(std::string eventName, std::string eventData);
    static void AFADLogEvent(std::string value);
    static void AFADViewTrackEvent(std::string adName);
    static void FlurryLogEvent(std::string eventName);
    static void FlurryLogEventMap(std::string title, std::string name, std::string value);

    // Answered without the host

    /// The local time, in whole seconds since the year 1.
    static std::int64_t GetServerTime();
    static std::string GetUserDevice() { return "UnKnow"; }
    static bool IsIOSVersionB() { return false; }
    static bool CheckAtt() { return false; }
    /// Writes the screen into the data folder as a PNG. `onFinish` gets the file, or an empty path when
    /// none could be written.
    static Routine TakeScreenshot(Action onStart, std::function<void(std::filesystem::path)> onFinish);

    // What the host's messages of the same names do

    void VideoAdsReadyCallBack();
    void VideoAdsSkipCallBack();
    void VideoAdsClosedCallBack();
    void BannerClickedCallBack() { OnAdsClicked.Raise(); }
    void InterstitialClickedCallBack() { OnAdsClicked.Raise(); }
    void VideoAdsClickedCallBack() { OnAdsClicked.Raise(); }
    void InterstitialRateCallBack();
    void VersionCallBack();
    void IDFACallback();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override { GetNode().Destroy(); }

private:
    void Init();
    void Receive(const HostMessage& message);

    int mTimeCount = 0;
};

}  // namespace quintrel
