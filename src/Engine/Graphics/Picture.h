// Pixels in memory, and their PNG form.
#pragma once

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel {

/// RGBA with straight alpha, rows from the top.
struct Picture {
    static constexpr int kChannels = 4;
    static constexpr int kMaxSide = 4096;

    Vec2i Size{0};
    Bytes Pixels;

    /// Fails on damage, and on a side above kMaxSide.
    static Result<Picture> DecodePng(ByteView png);
    /// Reads only the header, and fails as DecodePng does on damage there and on a side above kMaxSide.
    static Result<Vec2i> SizeOfPng(ByteView png);
    Bytes EncodePng() const;
    /// Without the alpha channel.
    Bytes EncodeOpaquePng() const;
};

}  // namespace quintrel
