// A picture that can be drawn. It says how to get its pixels; the display asks when it first needs them.
#pragma once

#include <cmath>
#include <memory>

#include "Engine/Graphics/Picture.h"

namespace quintrel {

struct Texture {
    /// Coarser mip levels would blend a sprite with its neighbours on the page.
    static constexpr int kCoarsestMip = 3;

    /// The mip level that a picture drawn at that many texels to a pixel reads: the coarsest that is
    /// magnified by no more than a little.
    static int LevelFor(float texelsPerPixel) {
        constexpr float kMostMagnified = 1.1f;
        return std::ilogb(std::max(1.0f, texelsPerPixel * kMostMagnified));
    }

    /// The mip level that this picture reads when drawn at that many texels to a pixel. Art packed with
    /// fewer texels than the interface units that it covers, such as a soft backdrop, is magnified on the
    /// window that it was drawn for; any smaller window may magnify it as much, and reads the level that
    /// shows it just as that window does.
    int LevelAt(float texelsPerPixel) const {
        const bool soft = TexelsPerUnit > 0 && TexelsPerUnit < 1;
        return LevelFor(soft ? texelsPerPixel / TexelsPerUnit : texelsPerPixel);
    }

    /// A piece of a page, with the place of its top left corner.
    struct Patch {
        Vec2i Corner{0};
        Picture Pixels;
    };

    Vec2i Size{0};
    std::function<Result<Picture>()> Load;
    /// For a picture that Load decodes from a PNG: the PNG, which can then be read a row at a time
    /// straight down to a coarser level, without the whole picture ever being held.
    std::function<Result<Bytes>()> ReadPng;
    /// Texels to an interface unit of the sharpest picture on it, drawn at its own size. A window that
    /// shows fewer pixels to a unit never reads its finest levels, so they are not loaded. Zero for a
    /// texture that is drawn at no known scale, which keeps every level.
    float TexelsPerUnit = 0;

    /// In place of Load, for a page that fills up over time. Patches are only ever added, each on
    /// unused room, so a frame that was drawn before still looks the same. Such a page has no mipmaps.
    std::function<Patch(int index)> LoadPatch;
    int PatchCount = 0;
    /// For a page of shapes that are all white: only how much of each pixel they cover is kept, which
    /// takes a quarter of the memory and draws the same.
    bool CoverageOnly = false;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace quintrel
