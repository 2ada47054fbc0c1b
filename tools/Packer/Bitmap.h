// A picture in memory: straight-alpha RGBA, rows from the top.
#pragma once

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel {

class Bitmap {
public:
    /// A transparent picture.
    explicit Bitmap(Vec2i size) : mSize(size), mPixels(IndexOf({0, size.y}), Color32{0, 0, 0, 0}) {}

    Vec2i Size() const { return mSize; }
    Color32& At(Vec2i point) { return mPixels[IndexOf(point)]; }
    const Color32& At(Vec2i point) const { return mPixels[IndexOf(point)]; }
    bool Opaque() const;

    /// An RGBA file, or an RGB one when the picture is opaque.
    Result<Bytes> ToPng() const;

private:
    std::size_t IndexOf(Vec2i point) const { return static_cast<std::size_t>(point.y) * mSize.x + point.x; }

    Vec2i mSize;
    std::vector<Color32> mPixels;
};

}  // namespace quintrel
