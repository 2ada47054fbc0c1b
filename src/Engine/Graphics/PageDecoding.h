// Decoding a page to the levels that the window holds of it. The levels are handed on a band of rows at a
// time as they are made, so that a page's pixels are never held whole beside its texture, whose storage
// software GL fills in full as soon as it is made: the texture is filled as the decoding goes, by the frame
// that decodes it, or from a queue that a decoding on a thread of its own fills and the frames empty.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "Engine/Graphics/SolidCells.h"
#include "Engine/Graphics/Texture.h"

namespace quintrel {

/// Buffers from this size on are the system's own, and go back to it when they are freed.
inline constexpr std::size_t kLeastMappedBytes = std::size_t{256} << 10;

/// The size of a mip level, counted from the full picture, as GL and halving both work it out.
inline Vec2i LevelSize(Vec2i full, int level) {
    return glm::max(Vec2i{full.x >> level, full.y >> level}, Vec2i{1});
}
/// The coarsest mip level that a texture of that size holds.
int CoarsestMipOf(Vec2i size);
/// Of that many levels, the first of that size.
std::size_t BytesOfLevels(Vec2i base, int levels);
/// Answers whether every pixel is opaque.
bool Premultiply(std::span<std::uint8_t> pixels);

/// The finest level that a texture is held at, and the size that it is decoded to: that level's own, or
/// one between it and the full picture's.
struct HeldLevel {
    int Level = 0;
    Vec2i Size{0};
};

/// The levels that a decoding makes, known once it has read the picture's size.
struct LevelShape {
    /// Of the picture as it was read, whatever size its texture says it has.
    Vec2i FullSize{0};
    /// The finest level made, counted from the full picture, and its size as made.
    int FirstLevel = 0;
    Vec2i Base{0};
    /// From FirstLevel on to the coarsest, each half the one before as GL's levels are.
    int Levels = 0;
};

/// Rows of one level, counted from the first that is made, from that row down and premultiplied.
struct LevelBand {
    int Level = 0;
    int FirstRow = 0;
    Picture Rows;
};

/// What a decoding knows once it has read the last row.
struct LevelsEnding {
    bool Opaque = false;
    SolidCells Solid;
};

/// Where a decoding hands what it makes, its shape first. Either answers false once nothing more is wanted,
/// and the decoding then stops.
class LevelSink {
public:
    virtual bool Begin(const LevelShape& shape) = 0;
    virtual bool Put(LevelBand band) = 0;

protected:
    ~LevelSink() = default;
};

/// Reads the texture's picture to that level and the coarser ones: from its PNG, a row at a time, where it
/// has one, so that the whole picture is never held either.
Result<LevelsEnding> DecodeLevels(const Texture& texture, HeldLevel held, LevelSink& sink);

/// Hands on the texture's rows from the top, after its size: from its PNG where it has one, else from the
/// picture loaded whole.
Status ReadRows(const Texture& texture, const std::function<void(Vec2i size)>& begin,
                const std::function<void(std::span<const std::uint8_t> row)>& row);

/// What a decoding on a thread of its own hands to the frames that upload it. The thread waits while bands
/// of more than kMostWaitingBytes wait, so that no more than that of a page's pixels is held beside its
/// texture, and stops once the frames have let it go.
class LevelQueue final : public LevelSink {
public:
    /// Sixteen bands: enough that a decoding seldom waits for the frames, which take what has come once each.
    static constexpr std::size_t kMostWaitingBytes = 16 * kLeastMappedBytes;

    bool Begin(const LevelShape& shape) override;
    bool Put(LevelBand band) override;
    /// Said last by the decoding thread, with what it found.
    void End(Result<LevelsEnding> ending);
    /// Hands on to the sink what has come, without waiting; once the decoding has ended and all that it
    /// made is handed on, what it found.
    std::optional<Result<LevelsEnding>> Take(LevelSink& sink);
    /// Until more has come, or the decoding has ended.
    void Wait();
    /// The decoding stops at its next band, and sends nothing more.
    void Abandon();
    /// Of the bands that wait to be taken.
    std::size_t WaitingBytes();

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    std::optional<LevelShape> mShape;
    std::deque<LevelBand> mBands;
    std::size_t mWaitingBytes = 0;
    std::optional<Result<LevelsEnding>> mEnding;
    bool mAbandoned = false;
};

}  // namespace quintrel
