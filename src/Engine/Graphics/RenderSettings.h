// What the game may ask of the renderer. One set lives in the application: App().State<RenderSettings>().
#pragma once

#include <cstddef>

namespace quintrel {

struct RenderSettings {
    enum class ShadowResolution { Low, Medium, High };

    /// Frames a second that the main loop aims for.
    int TargetFrameRate = 60;
    /// Frames a second of a screen at rest (see FramePace): smooth enough for its ambient motion. At 0, or at
    /// the target rate or above, nothing rests.
    int RestingFrameRate = 30;
    /// How many of a texture's finest mip levels are dropped when it is loaded.
    int TextureMipLimit = 0;
    bool AnisotropicFiltering = true;
    /// What textures may hold, in a window of the size that the art is drawn for, before those that have
    /// gone undrawn for a while give up their finest level. The interface and the board at once fit, with
    /// the start-up's pages besides, and so do the shop's pages with both its lists of skins. A window of
    /// other size draws its pages at other levels, and has a budget in proportion to its pixels; in a smaller
    /// one, soft pages are held a little finer than its pixels (TextureCache), and the shop's still fit.
    std::size_t TextureBudgetBytes = 104 << 20;

    // A flat game has no edges to smooth and casts no shadows: these are kept for a renderer that does.
    bool AntiAliasing = true;
    bool Shadows = true;
    ShadowResolution ShadowDetail = ShadowResolution::High;
    int ShadowCascades = 4;
};

}  // namespace quintrel
