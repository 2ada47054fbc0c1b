/*
 * Checks the bridge between the game and its host from both sides: calls that go out are answered
 * and counted by mHost, and messages that come in are posted there by name and heard after a frame
 * has run. A test that needs another host or screen changes mSetup and then restarts, so that the
 * new application is made with it. The static queries are called without a bridge, while tests of
 * the component add one beneath the scene's root.
 */
#include "Data/DataFixture.h"
#include "Engine/Graphics/Display.h"
#include "Platform/NotificationManager.h"
#include "Platform/Platform.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

class PlatformTest : public DataFixture {
protected:
    static Platform& AddBridge() { return App().GetWorld().SceneRoot().AddChild("Platform").Add<Platform>(); }

    void RemoveHost() {
        mSetup.Host = nullptr;
        Restart();
    }
};

TEST_F(PlatformTest, WithoutAHostEveryQueryAnswersItsDefault) {
    RemoveHost();
    Platform::ShowVideoAds();
    EXPECT_TRUE(Platform::IsVideoAdsReady() && Platform::IsShowInterstitialAdsReady());
    EXPECT_FALSE(Platform::IsBannerAdsReady() || Platform::IsBannerAdsShowing() || Platform::IsVersionB());
    // std::array takes one element type for all its values, so the queries are grouped by what
    // they return, and each group is matched in order.
    EXPECT_THAT((std::array{Platform::GetDebugState(), Platform::GetAPILevel(), Platform::GetSafeHeight(),
                            Platform::GetBannerHeight()}),
                ElementsAre(0, 21, 0, 0));
    EXPECT_THAT((std::array{Platform::GetTimeLeft(), Platform::GetPhoneMemory()}), ElementsAre(-1, 400));
    EXPECT_THAT((std::array{Platform::GetVideoEcpm(), Platform::GetInterstitialEcpm()}), ElementsAre(-1, -1));
    EXPECT_THAT((std::array{Platform::GetPhoneModel(), Platform::GetLanguage(), Platform::GetCountry(),
                            Platform::GetVersionName(), Platform::GetAppVersion()}),
                ElementsAre("", "en", "US", "", "1.3"));
}

TEST_F(PlatformTest, WithoutAHostTheLaunchScreenEndsOnTheEleventhFrame) {
    RemoveHost();
    AddBridge();
    // Ten frames must leave the screen up and the next must end it, so both sides of the boundary
    // are checked.
    RunFrames(10);
    EXPECT_FALSE(Platform::IsHaveshowFakeLoadingover());
    RunFrames(1);
    EXPECT_TRUE(Platform::IsHaveshowFakeLoadingover());
}

TEST_F(PlatformTest, TheLaunchScreenLastsAsLongAsTheHostSaysAndIsHiddenOnce) {
    mHost->Answer("internalGetTimeLeft", std::int64_t{1});
    AddBridge();
    RunFrames(30);
    EXPECT_FALSE(Platform::IsHaveshowFakeLoadingover());
    mHost->Answer("internalGetTimeLeft", std::int64_t{0});
    RunFrames(5);
    EXPECT_TRUE(Platform::IsHaveshowFakeLoadingover());
    // Thirty frames are told 1 and the next is told 0, which makes 31 questions. The four frames
    // left over neither ask again nor hide the screen again.
    EXPECT_EQ(mHost->Count("internalGetTimeLeft"), 31);
    EXPECT_EQ(mHost->Count("internalHideFakeLoading"), 1);
}

TEST_F(PlatformTest, MessagesReachTheFirstBridgeWhichOutlivesItsScene) {
    Platform& bridge = AddBridge();
    // Adding the second bridge succeeds, and it is gone by the end of the frame. Weak turns false
    // then, which a plain reference could not show.
    const Weak<Platform> second = &AddBridge();
    std::vector<std::string> heard;
    bridge.OnVideoAdsFinished = [&](bool watched) { heard.emplace_back(watched ? "watched" : "skipped"); };
    bridge.OnAdsClicked.Add([&] { heard.emplace_back("click"); });
    // The first message reports an unwatched advert, the fifth a click and the last a watched one.
    // Ready and loaded pass silently, and the unknown name is the one problem logged.
    for (const char* name : {"VideoAdsSkipCallBack", "VideoAdsReadyCallBack", "BannerAdsLoadedCallBack",
                             "Nonsense", "BannerClickedCallBack", "VideoAdsClosedCallBack"}) {
        mHost->Post(name, "text");
    }
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("skipped", "click", "watched"));
    EXPECT_THAT(mLog.Problems(), ElementsAre(testing::HasSubstr("Nonsense")));
    EXPECT_FALSE(second);
    App().GetWorld().Empty(App().GetWorld().SceneRoot());
    EXPECT_EQ(Platform::Instance(), &bridge);
}

TEST_F(PlatformTest, VibrationReachesTheHostOnlyWhileItIsSwitchedOn) {
    // This call comes before the switch is on, so of two calls one is counted.
    Platform::VibrateMid();
    Platform::IsVibrate() = true;
    Platform::VibrateMid();
    EXPECT_EQ(mHost->Count("VibrateMid"), 1);
}

TEST_F(PlatformTest, AScreenshotIsAnOpaquePngNamedByItsTimeAndWrittenOnlyInTheDataFolder) {
    // Alpha values of 0 and 9 show that saving makes each pixel opaque. It is static, so it
    // outlives the application that holds its address.
    static struct : Display {
        void Present(const DrawList&) override {}
        Picture Capture(const DrawList&) override { return {{2, 1}, {1, 2, 3, 0, 4, 5, 6, 9}}; }
        void Prepare(const TextureRef&) override {}
    } screen;
    mSetup.Screen = &screen;
    Restart();
    // Its name can be foreseen, and so can its draft's.
    const std::filesystem::path theirs = mFolder.Write("theirs", "theirs");
    // The link leads out of the data folder. A draft written through it would replace the text
    // that the last line looks for.
    std::filesystem::create_symlink(theirs, mFolder / "data/133862508000000000.png.part");
    std::filesystem::path file;
    AddBridge().StartRoutine(
        Platform::TakeScreenshot({}, [&](std::filesystem::path saved) { file = saved; }));
    RunFrames(1, 0);
    ASSERT_EQ(file, mFolder / "data/133862508000000000.png");
    EXPECT_THAT(Picture::DecodePng(*Files::ReadBytes(file))->Pixels, ElementsAre(1, 2, 3, 255, 4, 5, 6, 255));
    EXPECT_EQ(mHost->Count("showToastLong"), 1);
    EXPECT_EQ(*Files::ReadText(theirs), "theirs");
}

TEST_F(PlatformTest, RemindersFillTheComingWeekInOrderUntilTheSchedulerStarts) {
    struct Scheduler : NotificationManager {
        void NotificationMessage(const std::string&, const std::string& body, DateTime date, bool) override {
            EXPECT_NE(body, "");
            Dates.push_back(date);
        }
        std::vector<DateTime> Dates;
    };
    // From 16:30 the first reminder falls at 20 that evening and the last at 16 a week later, 14
    // in all.
    static_cast<ManualClock&>(App().GetClock()).Set({2025, 3, 12, 16, 30});
    auto& scheduler = App().GetWorld().SceneRoot().AddChild("NotificationManager").Add<Scheduler>();
    App().SetFocus(false);
    ASSERT_EQ(scheduler.Dates.size(), 14u);
    EXPECT_TRUE(std::ranges::is_sorted(scheduler.Dates));
    EXPECT_EQ(scheduler.Dates.front(), DateTime(2025, 3, 12, 20));
    EXPECT_EQ(scheduler.Dates.back(), DateTime(2025, 3, 19, 16));
    RunFrames(1);
    // Once a frame has run, quitting must add nothing to the 14.
    App().Quit();
    EXPECT_EQ(scheduler.Dates.size(), 14u);
}

}  // namespace
}  // namespace quintrel
