// Little-endian numbers in and out of a run of bytes.
#pragma once

#include <concepts>

#include "Engine/Core/Types.h"

namespace quintrel {

/// Reading past the end gives zeros and marks the reader, so a format is checked once, at its end.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : mRest(bytes) {}

    ByteView ReadBytes(std::size_t count) {
        mCutShort = mCutShort || count > mRest.size();
        if (mCutShort) return {};
        const ByteView bytes = mRest.first(count);
        mRest = mRest.subspan(count);
        return bytes;
    }

    template <std::integral T>
    T Read() {
        const ByteView bytes = ReadBytes(sizeof(T));
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
        return static_cast<T>(bits);
    }

    bool IsCutShort() const { return mCutShort; }
    std::size_t Remaining() const { return mRest.size(); }

private:
    ByteView mRest;
    bool mCutShort = false;
};

/// Appends the value in the width of T.
template <std::integral T>
void AppendBinary(Bytes& bytes, std::integral auto value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }
}

}  // namespace quintrel
