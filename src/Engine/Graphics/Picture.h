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
    /// Hands on the rows that DecodePng would give, one at a time and from the top, after the size. Plain
    /// 8-bit RGB and RGBA are read a row at a time, so the whole picture is never held; others are
    /// decoded whole first. It fails as DecodePng does, perhaps after some rows.
    static Status ReadPngRows(ByteView png, const std::function<void(Vec2i size)>& begin,
                              const std::function<void(std::span<const std::uint8_t> row)>& row);
    Bytes EncodePng() const;
    /// Without the alpha channel.
    Bytes EncodeOpaquePng() const;
};

}  // namespace quintrel
