/*
 * Checks what the desktop host answers for language and country, and the card that it shows in
 * place of a video ad. The card tests open a game with a bare canvas and ask for a video at once,
 * so each test body starts with the card up.
 */
#include <gmock/gmock.h>

#include "Engine/Ui/Canvas.h"
#include "Host/Desktop/DesktopActivity.h"
#include "Platform/Platform.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

TEST(DesktopActivityTest, LanguageAndCountryComeFromTheFirstLocaleVariableThatIsSet) {
    // An empty variable counts as not set. The first one with a value decides alone: `ar` has no
    // country and takes none from `zh_CN`, and `C.UTF-8` gives the English default although `LANG`
    // names French.
    const std::vector<std::array<const char*, 4>> cases{
        {"", "", "de_AT.UTF-8@euro", "de/AT"},
        {"", "zh_CN", "fr_FR", "zh/CN"},
        {"ar", "zh_CN", "fr_FR", "ar/"},
        {"C.UTF-8", "", "fr_FR", "en/US"},
        {"", "", "", "en/US"},
    };
    for (const auto& [all, messages, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        DesktopActivity host;
        EXPECT_EQ(*host.Query<std::string>("getLanguage") + "/" + *host.Query<std::string>("getCountry"),
                  expected);
    }
}

class VideoCardTest : public testing::Test, public Driver {
protected:
    VideoCardTest() : Driver(Unopened{}) {
        mSetup.Host = std::make_shared<DesktopActivity>();
        mSetup.Scenes = {{.Build = RootCanvas::AddTo}};
        Open();
        Platform::Instance()->OnVideoAdsFinished = [this](bool watched) { mResults.push_back(watched); };
        Platform::ShowVideoAds();
    }

    std::vector<bool> mResults;
};

TEST_F(VideoCardTest, CountsDownOverAStoppedGameAndThenRewards) {
    const double time = App().Time();
    for (const char* count : {"3", "2", "1"}) {
        // Three waits of 0.95 s look at 0.95, 1.9 and 2.85 s, within the first, second and third
        // second of the count. The 0.3 s after them passes its end.
        Wait(0.95f);
        EXPECT_TRUE(Sees(count));
    }
    EXPECT_FALSE(App().HasFocus());
    EXPECT_EQ(App().Time(), time);
    EXPECT_THAT(mResults, ElementsAre());
    Wait(0.3f);
    EXPECT_THAT(mResults, ElementsAre(true));
    EXPECT_TRUE(App().HasFocus());
    EXPECT_FALSE(Sees("VideoCard"));
    EXPECT_THAT(Log().Problems(), ElementsAre());
}

TEST_F(VideoCardTest, ClosingItEarlyIsASkip) {
    Tap("Close");
    // This outlasts the whole count, so a reward that still came after the close would show up as
    // a second result.
    Wait(4);
    EXPECT_THAT(mResults, ElementsAre(false));
    EXPECT_TRUE(App().HasFocus());
}

}  // namespace
}  // namespace quintrel
