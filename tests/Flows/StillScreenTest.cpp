// While a dialog animates over a screen that stands still, that screen and its shade are drawn once.
#include <gmock/gmock.h>

#include "Engine/Graphics/Window.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

const Vec2 kOnList{135, 200};

TEST(StillScreen, IsDrawnOnceBeneathADialogThatAnimates) {
    const struct {
        std::string_view Dialog;
        Save Start;
        std::function<void(Player&)> Open, Animate;
    } cases[] = {
        {"the level end",
         {{"Stage", 3}},
         [](Player& player) { player.OpenLevel().SolveLevel().WaitFor("Next").Wait(2); },
         [](Player& player) { player.Wait(1); }},
        {"the shop as its pages scroll",
         {{"Stage", 60}},
         [](Player& player) { player.Tap("Skins").Wait(1); },
         [](Player& player) {
             // The second drag takes the list back, so both have room to scroll.
             player.Drag(kOnList, {0, 120}, 30);
             player.Drag(kOnList, {0, -120}, 30);
         }},
    };
    // One window serves both cases and its counters run on, so each case compares them with their
    // values before the animation. It also outlives each player that draws to it.
    auto window = Window::Open({.Size = {270, 480}, .Hidden = true});
    ASSERT_TRUE(window) << window.Error();
    for (const auto& [dialog, start, open, animate] : cases) {
        SCOPED_TRACE(dialog);
        Player player(start, {.Screen = window->get()});
        open(player);
        const std::int64_t kept = (*window)->StillScreensKept(), drawn = (*window)->FramesDrawn();
        EXPECT_GE(kept, 1);
        animate(player);
        // More than 30 frames were drawn while the count of kept screens stood still, so the
        // screen beneath was not drawn and kept anew for them.
        EXPECT_GT((*window)->FramesDrawn(), drawn + 30);
        EXPECT_EQ((*window)->StillScreensKept(), kept);
    }
}

}  // namespace
}  // namespace quintrel
