/*
 * Translates between the game and its host: queries and commands go out by method name, and
 * messages come in by name and are routed to callbacks. Queries have a fallback and commands are
 * dropped when there is no host, so the callers need not check for one. The component also ends
 * the launch screen and takes screenshots. The two switches live in the application's state, not
 * in the component.
 */
#include "Platform/Platform.h"

#include <map>

#include "Data/DataManager.h"
#include "Data/GlobalData.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Services/Files.h"
#include "GameFlow/GameManager.h"
#include "Platform/HostCall.h"

namespace quintrel {
namespace {

using HostCall::Query;

/// The launch screen stays for at least this many frames, whatever the host says.
constexpr int kLaunchScreenFrames = 11;

// Both start off: the launch screen is still up, and vibration waits to be switched on.
struct Switches {
    bool LaunchScreenOver = false;
    bool Vibration = false;
};

// The C++ type of each argument matters: the Java host builds the method's signature from it, so
// passing an int where a text was passed looks for another method.
template <class... Args>
void Command(std::string_view method, Args... arguments) {
    if (HostActivity* host = App().GetHost()) host->Command(method, {HostArgument(std::move(arguments))...});
}

/// Works on a copy, because a handler may well assign the slot that it sits in.
template <class... Args>
void CallIfSet(std::function<void(Args...)> slot, Args... arguments) {
    if (slot) slot(arguments...);
}

// Captures the current draw list into a PNG in the data folder, named by the clock's time. A
// missing display and a failed write both come back as a Failure, for the caller to log.
Result<std::filesystem::path> SaveScreen() {
    Display* display = App().GetDisplay();
    if (!display) return Failure{"there is no screen"};
    const Clock& clock = App().GetClock();
    const Files::Place file(App().DataFolder(), fmt::format("{}.png", clock.ToFileTime(clock.Now())));
    const Status written = Files::Write(file, display->Capture(App().GetDrawList()).EncodeOpaquePng());
    if (!written) return Failure{written.Error()};
    return file.Path();
}

}  // namespace

bool& Platform::IsHaveshowFakeLoadingover() {
    return App().State<Switches>().LaunchScreenOver;
}

bool& Platform::IsVibrate() {
    return App().State<Switches>().Vibration;
}

// Where KeepOrDestroy() answers false, Init() is skipped and the component does not subscribe, so
// it handles no host messages.
void Platform::OnCreate() {
    if (KeepOrDestroy()) Init();
}

void Platform::Init() {
    App().OnHostMessage.Add(*this, [this](const HostMessage& message) { Receive(message); });
}

void Platform::OnUpdate() {
    if (IsHaveshowFakeLoadingover()) return;
    ++mTimeCount;
    // Both conditions must be met: the host reports no time left, and enough frames have been
    // counted. Without a host GetTimeLeft() answers -1, so the frame count alone decides.
    if (GetTimeLeft() > 0 || mTimeCount < kLaunchScreenFrames) return;
    // Set before the command goes out; from then on the early return above spares the host a query
    // in every update.
    IsHaveshowFakeLoadingover() = true;
    HideFakeLoading();
}

void Platform::Receive(const HostMessage& message) {
    // Built once, on the first message. The keys must match the host's names to the letter. A null
    // entry marks a message that is known and ignored, while a name not listed here is logged as
    // unknown.
    static const std::map<std::string_view, void (Platform::*)()> kCallbacks{
        {"VideoAdsReadyCallBack", &Platform::VideoAdsReadyCallBack},
        {"VideoAdsSkipCallBack", &Platform::VideoAdsSkipCallBack},
        {"VideoAdsClosedCallBack", &Platform::VideoAdsClosedCallBack},
        {"BannerClickedCallBack", &Platform::BannerClickedCallBack},
        {"InterstitialClickedCallBack", &Platform::InterstitialClickedCallBack},
        {"VideoAdsClickedCallBack", &Platform::VideoAdsClickedCallBack},
        {"InterstitialRateCallBack", &Platform::InterstitialRateCallBack},
        {"VersionCallBack", &Platform::VersionCallBack},
        {"IDFACallback", &Platform::IDFACallback},
        // Hosts send these, and the game has no use for them.
        {"InterstitialAdCallBack", nullptr},
        {"BannerAdsLoadedCallBack", nullptr},
        {"CheckNotificationCallback", nullptr},
    };
    const auto found = kCallbacks.find(message.Name);
    if (found == kCallbacks.end()) return LogWarning("The host sent an unknown message: {}", message.Name);
    if (found->second) (this->*found->second)();
}

void Platform::VideoAdsReadyCallBack() {
    CallIfSet(OnVideoAdsStateChange, true);
}

// Skipping and closing share one slot and differ in the flag: false here, true from
// VideoAdsClosedCallBack().
void Platform::VideoAdsSkipCallBack() {
    CallIfSet(OnVideoAdsFinished, false);
}

void Platform::VideoAdsClosedCallBack() {
    CallIfSet(OnVideoAdsFinished, true);
}

void Platform::InterstitialRateCallBack() {
    CallIfSet(OnRateClosed);
}

// The game's own handler runs first, then the data is told whether a level is loaded. Exists() is
// tested before Instance(), so without a game manager the answer is simply false.
void Platform::VersionCallBack() {
    CallIfSet(OnVersionChanged);
    DataManager::OnVersionChanged(GameManager::Exists() && GameManager::Instance()->CurLevelData);
}

void Platform::IDFACallback() {
    CallIfSet(OnIDFACallback);
}

// clang-format off
bool Platform::IsVideoAdsReady() { return Query<bool>("internalIsVideoAdsReady", true); }
// With no answer from a host, video and interstitial ads count as ready, but banners as neither
// ready nor showing and of height 0.
bool Platform::IsShowInterstitialAdsReady() { return Query<bool>("internalShowInterstitialAdsReady", true); }
bool Platform::IsBannerAdsReady() { return Query<bool>("internalBannerAdsReady", false); }
bool Platform::IsBannerAdsShowing() { return Query<bool>("internalBannerAdsShowing", false); }
int Platform::GetBannerHeight() { return Query<int>("getBannerHeight", 0); }
// The fallback of -1 keeps "no answer" apart from a real 0.
float Platform::GetVideoEcpm() { return Query<float>("getVideoEcpm", -1); }
float Platform::GetInterstitialEcpm() { return Query<float>("getInterstitialEcpm", -1); }
int Platform::GetDebugState() { return Query<int>("getDebugState", 0); }
// The fallback must not be above 0, or OnUpdate() would hold the launch screen forever without a
// host.
std::int64_t Platform::GetTimeLeft() { return Query<std::int64_t>("internalGetTimeLeft", -1); }
std::string Platform::GetPhoneModel() { return Query<std::string>("getModel", ""); }
std::int64_t Platform::GetPhoneMemory() { return Query<std::int64_t>("getPhoneMemory", 400); }
int Platform::GetAPILevel() { return Query<int>("getAPILevel", 21); }
int Platform::GetSafeHeight() { return Query<int>("getSafeHeight", 0); }
std::string Platform::GetVersionName() { return Query<std::string>("getVersionName", ""); }
// Falls back to the version name built into the game, where GetVersionName() falls back to an
// empty text.
std::string Platform::GetAppVersion() {
    return Query<std::string>("getAppVersion", std::string(GlobalData::VersionName));
}
// These three go through HostCall, so that data loaded before any scene object exists gets the
// same answers and fallbacks.
std::string Platform::GetLanguage() { return HostCall::GetLanguage(); }
std::string Platform::GetCountry() { return HostCall::GetCountry(); }
bool Platform::IsVersionB() { return HostCall::IsVersionB(); }

void Platform::ShowFeatureView() { Command("internalShowAdsBanner"); }
void Platform::HideFeatureView() { Command("internalHideAdsBanner"); }
void Platform::ShowAdsInterstitial() { Command("internalShowAdsInterstitial"); }
void Platform::ShowVideoAds() { Command("internalShowVideoAds"); }
void Platform::HideFakeLoading() { Command("internalHideFakeLoading"); }
void Platform::Rating() { Command("internalRating"); }
void Platform::ApplyPermission() { Command("internalApplyPermission"); }
void Platform::UpdateSafeHeight() { Command("updateSafeHeight"); }
void Platform::SetNotificationAlarm() { Command("setNotificationAlarm"); }
void Platform::ClearNotification() { Command("ClearNotification"); }

// One switch governs all four kinds of vibration. It is read at each call, so a change takes
// effect at once.
void Platform::Vibrate() { if (IsVibrate()) Command("Vibrate"); }
void Platform::VibrateBig() { if (IsVibrate()) Command("VibrateBig"); }
void Platform::VibrateMid() { if (IsVibrate()) Command("VibrateMid"); }
void Platform::VibrateTwice() { if (IsVibrate()) Command("VibrateTwice"); }
// clang-format on

void Platform::ShareImage(std::string imagePath, std::string text, int extraData) {
    // The number is boxed, so Java's method must take two Strings and an Object, not an int.
    Command("shareImage", std::move(imagePath), std::move(text), BoxedInt{extraData});
}

void Platform::ToastLong(std::string toastString) {
    Command("showToastLong", std::move(toastString));
}

void Platform::ToastShort(std::string toastString) {
    Command("showToastShort", std::move(toastString));
}

void Platform::FirebaseUserLevel(int level) {
    // The level crosses as text: level 12 is sent as "12", and Java's method takes a String.
    Command("firebaseUserLevel", std::to_string(level));
}

void Platform::FirebaseLogEvent(std::string title, std::string name, std::string value) {
    Command("firebaseLogEvent", std::move(title), std::move(name), std::move(value));
}

void Platform::BQLogEvent(std::string eventName, std::string eventData) {
    Command("bqLogEvent", std::move(eventName), std::move(eventData));
}

// Another name for AFADViewTrackEvent(): both end in the same host method.
void Platform::AFADLogEvent(std::string value) {
    AFADViewTrackEvent(std::move(value));
}

void Platform::AFADViewTrackEvent(std::string adName) {
    Command("AFADViewTrackEvent", std::move(adName));
}

void Platform::FlurryLogEvent(std::string eventName) {
    Command("flurryLogEvent", std::move(eventName));
}

void Platform::FlurryLogEventMap(std::string title, std::string name, std::string value) {
    Command("flurryLogEventMap", std::move(title), std::move(name), std::move(value));
}

// Whole seconds of the application's clock, with the fraction dropped. No host or server is asked.
std::int64_t Platform::GetServerTime() {
    return App().GetClock().Now().Ticks() / kTicksPerSecond;
}

// The parameters are taken by value because they must outlive the wait: a reference could dangle
// by the time the routine resumes.
Routine Platform::TakeScreenshot(Action onStart, std::function<void(std::filesystem::path)> onFinish) {
    CallIfSet(onStart);
    // What onStart changes on the screen gets the rest of the frame to take effect before the
    // capture.
    co_await EndOfFrame();
    ToastLong("Wait a moment, we are taking a photo..");
    const auto file = SaveScreen();
    if (!file) LogWarning("No screenshot was taken: {}", file.Error());
    // The caller hears of a failure too, as an empty path, so whatever onStart set up can be
    // undone either way.
    CallIfSet(onFinish, file ? *file : std::filesystem::path());
}

}  // namespace quintrel
