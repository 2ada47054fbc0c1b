#include "Scenes.h"

#include "Engine/Services/Resources.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

constexpr int kFrames = 600;

void BareWindow(Meter& meter) {
    Resources resources(QUINTREL_PACKED_ASSETS);
    const Sprite picture = resources.LoadSprite("Texture/theme_night");
    const Rect screen{Vec2{0}, Meter::kScreenSize};
    const Quad quad = MakeQuad(screen, picture->Uv);
    DrawList frame;
    frame.Reset(Meter::kScreenSize);
    frame.Add(picture->Page, {&quad, 1}, {.Clip = screen});

    meter.Present(frame);
    meter.Measure([&] {
        for (int i = 0; i < kFrames; ++i) meter.Present(frame);
    });
}

/// From the second frame until the loading screen has gone, so the loading itself is in the figures.
void Loading(Meter& meter) {
    Player player({}, {.WaitForStart = false, .Screen = &meter});
    meter.Measure([&] { player.WaitForStart(); });
}

/// A level with the most tubes there are, and no first-time dialog over it.
Save FullBoard() {
    return {{"Stage", 1000}, {"ShowChampionshipStart", 1}, {"ChallengeTutorialFinish", 1}};
}

void StillBoard(Meter& meter) {
    Player player(FullBoard(), {.Screen = &meter});
    player.OpenLevel().WaitForRest();
    meter.Measure([&] { player.Frames(kFrames); });
}

void BoardInPlay(Meter& meter) {
    Player player(FullBoard(), {.Screen = &meter});
    player.OpenLevel();
    const auto moves = Player::Solution();
    meter.Measure([&] {
        for (const Move move : moves) player.MoveBalls(move.From, move.To);
    });
}

}  // namespace

std::vector<BenchScene> BenchScenes() {
    return {
        {"bare window", BareWindow},
        {"loading", Loading},
        {"still board", StillBoard},
        {"board in play", BoardInPlay},
    };
}

}  // namespace quintrel
