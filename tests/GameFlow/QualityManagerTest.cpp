/*
 * Starts the game on made-up devices and checks the quality tier, the two flags and the frame rate
 * that follow from them.
 */
#include "Data/DataFixture.h"
#include "Engine/Graphics/RenderSettings.h"
#include "GameFlow/QualityManager.h"

namespace quintrel {
namespace {

using QualityManagerTest = DataFixture;

TEST_F(QualityManagerTest, TheWeakerMemoryDecides) {
    // The smaller memory may be either number: 999 beside 3000 gives Low, and 400 beside 4096
    // gives Worst. Refresh rates round to the nearest whole number, with halves going to the even
    // one, so 60.5 gives 60 and 61.5 gives 62.
    const std::vector<std::tuple<DeviceFacts, Quality, bool, bool, int>> cases{
        {{3000, 2048, 59.94}, Quality::High, false, false, 60},
        {{1536, 1024, 90}, Quality::Medium, false, true, 90},
        {{3000, 999, 60.5}, Quality::Low, true, true, 60},
        {{400, 4096, 61.5}, Quality::Worst, false, false, 62},
    };
    for (const auto& [device, tier, noShadow, noAntiAliasing, frameRate] : cases) {
        mSetup.Device = device;
        Restart();
        EXPECT_EQ(QualityManager::CurrentQuality(), tier);
        EXPECT_EQ(QualityManager::IsNoShadow(), noShadow);
        EXPECT_EQ(QualityManager::IsNoantiAliasing(), noAntiAliasing);
        EXPECT_EQ(App().State<RenderSettings>().TargetFrameRate, frameRate);
    }
}

}  // namespace
}  // namespace quintrel
