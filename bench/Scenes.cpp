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

}  // namespace

std::vector<BenchScene> BenchScenes() {
    return {
        {"bare window", BareWindow},
        {"loading", Loading},
    };
}

}  // namespace quintrel
