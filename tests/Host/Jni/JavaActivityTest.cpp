// The bridge against a real virtual machine, which checks every JNI call that it gets.
#include <gmock/gmock.h>

#include <thread>

#include "Host/Jni/JavaActivity.h"
#include "Platform/Platform.h"
#include "Support/Driver.h"

// The virtual machine uses segmentation faults for its own ends, and never frees what it starts with.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace quintrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A process can start only one.
JNIEnv& Java() {
    // The static runs the start once and hands the same environment to every test. A JNIEnv is
    // valid only on the thread that it was made for, so the tests have to call Java from that
    // thread. If the start throws, the static stays unset and the next call tries again.
    static JNIEnv* const env = [] {
        // JavaVMOption takes a `char*` that is not const, so the options are arrays and not
        // literals. `-Xcheck:jni` makes the machine report wrong use of JNI, and the small heap
        // keeps it light.
        char classes[] = "-Djava.class.path=" QUINTREL_JAVA_CLASSES, check[] = "-Xcheck:jni",
             small[] = "-Xmx64m";
        std::array<JavaVMOption, 3> options{{{classes}, {check}, {small}}};
        // The last member, `ignoreUnrecognized`, is left at zero, so the machine refuses to start
        // on an option that it does not know.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, Count(options), options.data()};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK) throw std::runtime_error("no Java");
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

// A game whose host is a Java object of the named class. The host and a scene with only a Platform
// in it are set before Open(), since the driver is built unopened; from then on Platform's static
// calls reach that object.
struct HostedByJava : Driver {
    explicit HostedByJava(const char* className = "TestActivity") : Driver(Unopened{}) {
        const jclass type = Java().FindClass(className);
        const jobject activity = Java().NewObject(type, Java().GetMethodID(type, "<init>", "()V"));
        mSetup.Host = std::make_shared<JavaActivity>(Java(), activity);
        mSetup.Scenes = {{.Build = [](Node& scene) { scene.AddChild("Platform").Add<Platform>(); }}};
        Open();
    }
};

TEST(JavaActivityTest, EveryQueryGetsItsAnswer) {
    HostedByJava game;
    EXPECT_FALSE(Platform::IsVideoAdsReady() || Platform::IsShowInterstitialAdsReady());
    EXPECT_TRUE(Platform::IsBannerAdsReady() && Platform::IsBannerAdsShowing() && Platform::IsVersionB());
    // 5000000000 and 6000000000 do not fit in 32 bits, so an answer cut to an int on its way would
    // show.
    EXPECT_EQ(
        fmt::format("{} {} {} {} {} {} {} {}", Platform::GetDebugState(), Platform::GetAPILevel(),
                    Platform::GetSafeHeight(), Platform::GetBannerHeight(), Platform::GetTimeLeft(),
                    Platform::GetPhoneMemory(), Platform::GetVideoEcpm(), Platform::GetInterstitialEcpm()),
        "7 34 80 50 5000000000 6000000000 0.25 0.5");
    // The model mixes characters of two, three and four bytes in UTF-8. JNI's own modified UTF-8
    // writes the last kind as two surrogates of three bytes each, so passing its bytes on
    // unconverted would spoil the emoji.
    EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", Platform::GetPhoneModel(), Platform::GetLanguage(),
                          Platform::GetCountry(), Platform::GetVersionName(), Platform::GetAppVersion()),
              "Téléphone 电话 🎉|de|AT|B|2.0");
    EXPECT_THAT(game.Log().Problems(), ElementsAre());
}

TEST(JavaActivityTest, EveryCommandArrivesWithItsArguments) {
    HostedByJava game;
    // Four of the commands below vibrate, and all four are expected to arrive, so the setting is
    // turned on first.
    Platform::IsVibrate() = true;
    for (const auto command :
         {Platform::HideFakeLoading, Platform::ShowFeatureView, Platform::HideFeatureView,
          Platform::ShowAdsInterstitial, Platform::Rating, Platform::ApplyPermission,
          Platform::UpdateSafeHeight, Platform::SetNotificationAlarm, Platform::ClearNotification,
          Platform::Vibrate, Platform::VibrateBig, Platform::VibrateMid, Platform::VibrateTwice}) {
        command();
    }
    Platform::FirebaseUserLevel(12);
    Platform::FirebaseLogEvent("a", "b", "c");
    Platform::BQLogEvent("d", "{}");
    Platform::AFADLogEvent("e");
    Platform::FlurryLogEvent("");
    Platform::FlurryLogEventMap("f", "g", "h");
    Platform::ShareImage("i", "j", 300);
    Platform::ToastLong("k");
    Platform::ToastShort("é语🎉");
    // The Java object writes down its calls in order, so comparing the whole text also catches a
    // call that is lost, doubled or out of place. Names can differ between the sides:
    // ShowFeatureView arrives as `internalShowAdsBanner`, and ToastShort arrives with a 3 added.
    EXPECT_EQ(
        App().GetHost()->Query<std::string>("recordedCalls"),
        "internalHideFakeLoading[]\ninternalShowAdsBanner[]\ninternalHideAdsBanner[]\n"
        "internalShowAdsInterstitial[]\ninternalRating[]\ninternalApplyPermission[]\nupdateSafeHeight[]\n"
        "setNotificationAlarm[]\nClearNotification[]\nVibrate[]\nVibrateBig[]\nVibrateMid[]\n"
        "VibrateTwice[]\nfirebaseUserLevel[12]\nfirebaseLogEvent[a, b, c]\nbqLogEvent[d, {}]\n"
        "AFADViewTrackEvent[e]\nflurryLogEvent[]\nflurryLogEventMap[f, g, h]\nshareImage[i, j, 300]\n"
        "showToastLong[k]\nshowToastShort[é语🎉, 3]\n");
}

TEST(JavaActivityTest, AVideoResultFromAJavaThreadArrivesOnTheMainLoop) {
    HostedByJava game;
    std::vector<std::thread::id> rewards;
    Platform::Instance()->OnVideoAdsFinished = [&](bool watched) {
        // Records the thread and not just the reward, so that a callback run directly on the Java
        // thread fails the comparison below.
        if (watched) rewards.push_back(std::this_thread::get_id());
    };
    Platform::ShowVideoAds();
    // The result must not come from inside the request; it waits until the main loop runs a frame.
    EXPECT_THAT(rewards, ElementsAre());
    game.Frames();
    EXPECT_THAT(rewards, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(game.Log().Problems(), ElementsAre());
}

TEST(JavaActivityTest, AMethodThatIsMissingOrThrowsIsLoggedAndAnswersTheDefault) {
    HostedByJava game("TestActivity$Faulty");
    EXPECT_EQ(Platform::GetAPILevel(), 21);
    EXPECT_EQ(Platform::GetLanguage(), "en");
    EXPECT_EQ(Platform::GetPhoneMemory(), 400);
    Platform::Rating();
    // The second call fails like the first, but the log below has one entry for it, so a repeated
    // failure is reported once.
    Platform::Rating();
    // 80 is Java's real answer, the same as from the activity without faults. Getting it after the
    // failures shows that an exception does not stay pending and spoil later calls.
    EXPECT_EQ(Platform::GetSafeHeight(), 80);
    EXPECT_THAT(game.Log().Problems(), ElementsAre(HasSubstr("not yet"), HasSubstr("getPhoneMemory()J"),
                                                   HasSubstr("internalRating")));
}

}  // namespace
}  // namespace quintrel
