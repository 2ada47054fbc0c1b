/*
 * Turns the device's memory figures into a tier kept in application state, where CurrentQuality
 * finds it after the first detection. The shadow and anti-aliasing flags are by-products of the
 * graphics memory check, and reading them does not start a detection, so they stay false until one
 * has run.
 */
#include "GameFlow/QualityManager.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Graphics/RenderSettings.h"

namespace quintrel::QualityManager {

namespace {

/// The megabytes from which each tier begins.
struct Thresholds {
    int Low, Medium, High;
};

constexpr Thresholds kSystemMemory{512, 1024, 2100};
constexpr Thresholds kGraphicsMemory{512, 1000, 1500};
constexpr int kModestGraphicsMemory = 1024;

struct Detected {
    std::optional<Quality> Tier;
    bool NoShadow = false;
    bool NoAntiAliasing = false;
};

// Each threshold belongs to the tier that it opens: with the system figures, 1023 MB is Low, 1024
// is Medium and 2100 is High.
Quality TierOf(int megabytes, const Thresholds& from) {
    if (megabytes < from.Low) return Quality::Worst;
    if (megabytes < from.Medium) return Quality::Low;
    return megabytes < from.High ? Quality::Medium : Quality::High;
}

}  // namespace

Quality CurrentQuality() {
    const auto& tier = App().State<Detected>().Tier;
    if (!tier) DetectQuality();
    return *tier;
}

void DetectQuality() {
    // lrint rounds halves to the even neighbour.
    App().State<RenderSettings>().TargetFrameRate =
        static_cast<int>(std::lrint(App().GetDevice().RefreshRate));
    // The weaker memory decides: 4096 MB of system memory (High) with 800 MB of graphics memory
    // (Low) gives Low.
    App().State<Detected>().Tier = std::min(GetMemoryQuality(), GetGMemoryQuality());
}

Quality GetGMemoryQuality() {
    const int megabytes = App().GetDevice().GraphicsMemoryMb;
    // The two comparisons differ at the boundary: exactly 1024 MB keeps shadows but goes without
    // anti-aliasing, while 1023 loses both.
    App().State<Detected>().NoShadow = megabytes < kModestGraphicsMemory;
    App().State<Detected>().NoAntiAliasing = megabytes <= kModestGraphicsMemory;
    return TierOf(megabytes, kGraphicsMemory);
}

Quality GetMemoryQuality() {
    return TierOf(App().GetDevice().SystemMemoryMb, kSystemMemory);
}

bool IsNoShadow() {
    return App().State<Detected>().NoShadow;
}

bool IsNoantiAliasing() {
    return App().State<Detected>().NoAntiAliasing;
}

bool WillShowFx() {
    return CurrentQuality() != Quality::Worst;
}

}  // namespace quintrel::QualityManager
