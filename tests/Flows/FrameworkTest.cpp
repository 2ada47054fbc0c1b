// The pieces that screens are made of, tried in the running game.
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "Scenes/Kit/Kit.h"
#include "Support/Player.h"
#include "UI/Base/BoldTextEffect.h"
#include "UI/Base/FontSize.h"
#include "UI/Base/PosChange.h"
#include "UI/Base/TextEffects.h"
#include "UI/Base/TypewriterEffect.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/Fx/VariedFx.h"
#include "UI/UIBanner.h"
#include "UI/UIToastPanel.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

// Gives each test a running game with 100 coins. `player` must stay first, since `canvas` is taken
// from it.
struct Framework : testing::Test {
    Player player{Save{{"Stage", 3}, {"Coin", 100}}};
    Node& canvas = player.Canvas();

    Label& AddLabel(std::string text, Vec2 size = {800, 100}) {
        return *kit::Caption(canvas, std::move(text), {}, kit::kCentre, size);
    }
};

TEST_F(Framework, ACloseCallbackRunsOnceEvenIfItInstallsAnother) {
    auto& view = kit::Screen<BaseView>(canvas, "View", Layer::Popup);
    int calls = 0;
    view.SetOnCloseCallBack([&] {
        // The callback replaces itself while it runs. The second close finds the view closed
        // already, so the new callback is not run and the count is 1, not 11.
        view.SetOnCloseCallBack([&] { calls += 10; });
        ++calls;
    });
    view.ShowUI();
    view.CloseUI();
    view.CloseUI();
    EXPECT_EQ(calls, 1);
}

TEST_F(Framework, TheCoinCounterShowsTheLatestAmountsFirstAndCountsNoneTwice) {
    UIDataManager unloaded;
    std::vector<int> shown;
    UIDataManager::OnCoinValueChange().Add(unloaded, [&](int coins) { shown.push_back(coins); });
    // The save now holds 245 coins, the sum of 100 and the three amounts added below.
    UserData::Coin.Add(145);
    unloaded.AddCoin(40).AddCoin(80).AddCoin(25).AddCoin(0).UpdateCoin(true, 0);
    // Only the latest amount, 25, is counted in so far: 100 + 25. The 40 and the 80 are still held
    // back.
    EXPECT_EQ(unloaded.Coin(), 125);
    player.Wait(1.1f);
    // The counter climbs in small steps, from just above 100 up to 125.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LT(shown.front(), 105);
    EXPECT_EQ(shown.back(), 125);

    // Releases what was held back without counting up, so the saved 245 shows at once.
    unloaded.UpdateCoin(false, UIDataManager::kEverything);
    EXPECT_EQ(shown.back(), player.Saved("Coin"));
}

TEST_F(Framework, ALabelKeepsItsTextWhenTheRowIsMissingOrDoesNotSuitTheArguments) {
    CustomText& words = *kit::Words(canvas, 0, {}, kit::kCentre, {800, 100});
    words.SetText(Text::LevelLabel, {12});
    // The row wants an argument and gets none, so the text stays and nothing is logged. The
    // missing row 7 below also leaves the text, but is logged.
    words.SetText(Text::LevelLabel);
    words.SetText(7);
    EXPECT_EQ(words.Text(), "Level 12");
    EXPECT_THAT(player.Log().Problems(), ElementsAre("Load LocalizationData Failed, Key = 7"));

    CustomText::NeedReverse() = true;
    words.SetText(Text::Home);
    EXPECT_EQ(words.Text(), "emoH");
}

TEST_F(Framework, ACountedLabelShrinksUntilAllOfItIsDrawnAndNoFurther) {
    // Both texts have letters that a font may join, such as "ffi" or lam with alef, and the second
    // has vowel marks. The number of glyphs can therefore differ from the number of characters.
    for (const char* text : {"The office staff fills five tubes", "مرحبا بالعالم لا إلا مَرْحَبًا بالعالم"}) {
        Label& label = AddLabel(text, {400, 60});
        // With the label's own fitting off, the shrinking is left to the added components.
        label.BestFit = false;
        label.GetNode().Add<FontSize>();
        label.GetNode().Add<CustomText>();
        player.Wait(2);
        EXPECT_TRUE(label.Fits()) << text;
        EXPECT_THAT(label.FontSize, testing::AllOf(testing::Gt(14), testing::Lt(48))) << text;
    }
}

TEST_F(Framework, MeshEffectsThickenAndSpaceTheRightGlyphs) {
    Label& plain = AddLabel("abcd");
    Label& changed = AddLabel("");
    changed.GetNode().Add<FontSpace>().Spacing = 10;
    changed.GetNode().Add<BoldTextEffect>().SetText("a<b>bc</b>d");
    const auto& quads = changed.GetMesh().Quads;
    // Four letters and one extra copy each of "b" and "c". The copies come after the letters, so
    // quad 4 thickens quad 1.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[4][0].Position, quads[1][0].Position);
    // Three gaps of 10 widen the centred text by 30, half of it on each side.
    EXPECT_FLOAT_EQ(quads[0][0].Position.x, plain.GetMesh().Quads[0][0].Position.x - 15);
    EXPECT_FLOAT_EQ(quads[3][0].Position.x, plain.GetMesh().Quads[3][0].Position.x + 15);
}

TEST_F(Framework, TheTypewriterRevealsWholeCharacters) {
    Label& label = AddLabel("");
    auto& typewriter = label.GetNode().Add<TypewriterEffect>();
    // The last two characters take two and three bytes in UTF-8, so revealing byte by byte would
    // split them.
    typewriter.PlayTextAnima("añ中");
    // The comma waits first and reads the text after. A character still to come is there but fully
    // transparent, so it takes up its room.
    EXPECT_EQ((player.Wait(0.2f), label.Text), "añ<color=#FFFFFF00>中</color>");
    EXPECT_EQ((player.Wait(0.1f), label.Text), "añ中");
    EXPECT_FALSE(typewriter.PlayAnima());
}

TEST_F(Framework, AProgressEffectFollowsItsStretchAndStartsOnce) {
    ParticleSystem& system = *kit::Particles(canvas, "Sparkle", {.Loop = true});
    auto& length = system.GetNode().Add<JinDuTiaoShapeLengthFx>();
    // Progress from 0.2 to 0.8 maps to lengths from 1 to 4, so 0.5 gives 2.5. Above the stretch
    // the length stays at 4, below it is 0, not 1.
    std::tie(length.JinDuMinValue, length.JinDuMaxValue, length.MinValue, length.MaxValue) =
        std::tuple(0.2f, 0.8f, 1, 4);
    auto& fx = system.GetNode().Add<CustomJinDuTiaoFx>();
    fx.JinDuTiaoFxList = {&length};
    for (const auto& [value, expected] : {std::pair{0.03f, 0.0f}, {0.1f, 0.0f}, {0.5f, 2.5f}, {0.9f, 4.0f}}) {
        fx.Play(value);
        EXPECT_FLOAT_EQ(system.Settings.ShapeLength, expected);
        // A progress of 0.03 does not start the effect, while 0.1 does, even with a length of 0.
        EXPECT_EQ(fx.IsPlaying(), value > 0.03f);
    }
}

TEST_F(Framework, TheSameToastIsNotRestartedButAnotherReplacesIt) {
    UIToastPanel& toast = *Screens().ToastPanel;
    toast.ShowUI(Text::NoVideo);
    player.Wait(1.5f);
    toast.ShowUI(Text::NoVideo);
    // This is 2.1 seconds after the first call. A toast restarted at 1.5 seconds would still be
    // up.
    EXPECT_FALSE((player.Wait(0.6f), toast.IsShown()));

    toast.ShowUI(Text::NoVideo);
    player.Wait(1.5f);
    toast.ShowUI(std::string("Hello"));
    EXPECT_TRUE(player.Wait(1).Sees("Hello"));
}

TEST_F(Framework, TheNotchAndTheHostsBannerAreKeptClear) {
    const Node& safe = kit::SafeArea(canvas);
    player.Host().Answer("getSafeHeight", 48);
    player.Host().Answer("getBannerHeight", 100);
    player.Resize({540, 1200});
    // The canvas is 2400 units high for 1200 pixels, so the host's 48 becomes 96 units, and its
    // banner height of 100 becomes 200.
    EXPECT_FLOAT_EQ(safe.Size().y, 2400 - 96);
    Screens().uibanner->InitBanner();
    EXPECT_NEAR(Screens().uibanner->bannerBg->Size().y / 2, 200 - 5, 0.01f);
}

}  // namespace
}  // namespace quintrel
