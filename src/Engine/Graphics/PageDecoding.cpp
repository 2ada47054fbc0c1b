#include "Engine/Graphics/PageDecoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace quintrel {
namespace {

constexpr int kChannels = Picture::kChannels;
constexpr int kAlpha = kChannels - 1;

std::size_t BytesOfRow(int width) {
    return static_cast<std::size_t>(width) * kChannels;
}

/// A row of the halved picture from two of the source: each pixel the mean of the two by two above it,
/// an odd last column counted twice.
void HalveRows(const std::uint8_t* upper, const std::uint8_t* lower, int sourceWidth, std::uint8_t* out) {
    const int width = std::max(sourceWidth / 2, 1);
    for (int x = 0; x < width; ++x) {
        const int left = 2 * x * kChannels, right = std::min(2 * x + 1, sourceWidth - 1) * kChannels;
        for (int i = 0; i < kChannels; ++i)
            *out++ = (upper[left + i] + upper[right + i] + lower[left + i] + lower[right + i] + 2) / 4;
    }
}

/// Takes the rows of a level from the top and makes each coarser level from them a row at a time, a row of
/// the one from two of the one before (an odd last row counts twice where it is the only one, and is left
/// out elsewhere). The levels of the shape go to the sink in bands; those finer than its first, which rows
/// may come of, are made only to halve.
class LevelRows {
public:
    /// Rows come of a level of that size, that many levels finer than the shape's first. The solid cells of
    /// the shape's first level are found as its rows are made, when asked for.
    LevelRows(Vec2i size, int finer, const LevelShape& shape, LevelSink& sink,
              SolidCellsFinder* cells = nullptr)
        : mFiner(finer), mSink(sink), mCells(cells) {
        for (int level = 0; level < finer + shape.Levels; ++level)
            mLevels.push_back({LevelSize(size, level)});
        mWanted = mSink.Begin(shape);
    }

    void Add(std::span<const std::uint8_t> row) {
        if (mWanted) Take(0, row);
    }
    /// Whether the sink still wants them.
    bool Wanted() const { return mWanted; }
    /// Whether every row of every level has been handed on.
    bool Complete() const {
        return std::ranges::all_of(mLevels, [](const Level& level) { return level.Row == level.Size.y; });
    }

private:
    struct Level {
        Vec2i Size{0};
        /// The row that waits for the one below it, and the row of the next level that the two make.
        Bytes Upper, Half;
        int Row = 0;
        LevelBand Band;
        int BandRows = 0;
    };

    void Take(int at, std::span<const std::uint8_t> row) {
        Level& level = mLevels[at];
        if (at >= mFiner) Keep(level, at - mFiner, row);
        if (at + 1 < Count(mLevels)) {
            const bool lower = level.Row % 2 == 1;
            if (!lower) level.Upper.assign(row.begin(), row.end());
            if ((lower || level.Size.y == 1) && level.Row / 2 < mLevels[at + 1].Size.y) {
                level.Half.resize(BytesOfRow(mLevels[at + 1].Size.x));
                HalveRows(level.Upper.data(), lower ? row.data() : level.Upper.data(), level.Size.x,
                          level.Half.data());
                Take(at + 1, level.Half);
            }
        }
        ++level.Row;
    }

    /// Bands are of the size from which buffers are the system's own, so that each goes back to it once it
    /// is uploaded; a level smaller than that is one band.
    void Keep(Level& level, int index, std::span<const std::uint8_t> row) {
        if (level.BandRows == 0) {
            const std::size_t stride = BytesOfRow(level.Size.x);
            const int rows = std::min(static_cast<int>((kLeastMappedBytes + stride - 1) / stride),
                                      level.Size.y - level.Row);
            level.Band = {index, level.Row, Picture{Vec2i{level.Size.x, rows}, Bytes(stride * rows)}};
        }
        if (index == 0 && mCells) mCells->Add(row);
        std::ranges::copy(
            row, level.Band.Rows.Pixels.begin() + static_cast<std::ptrdiff_t>(row.size()) * level.BandRows);
        if (++level.BandRows < level.Band.Rows.Size.y) return;
        level.BandRows = 0;
        mWanted = mSink.Put(std::move(level.Band)) && mWanted;
    }

    int mFiner = 0;
    LevelSink& mSink;
    SolidCellsFinder* mCells = nullptr;
    std::vector<Level> mLevels;
    bool mWanted = false;
};

/// Lobes of the windowed sinc that shrinks a picture to a size between two of its levels: three keep thin
/// lines and edges nearly as a window of the full size shows them scaled down.
constexpr int kLobes = 3;

float Lanczos(float x) {
    if (x == 0) return 1;
    if (std::abs(x) >= kLobes) return 0;
    const float pi = std::numbers::pi_v<float> * x;
    return kLobes * std::sin(pi) * std::sin(pi / kLobes) / (pi * pi);
}

/// The texels of a line of `from` that each texel of a line of `to` (no more) is filtered from, with their
/// weights, which add up to one. Those beyond the ends stand for the texel at the end.
struct Taps {
    int First = 0;
    std::vector<float> Weights;

    static std::vector<Taps> Of(int from, int to) {
        const float scale = static_cast<float>(to) / static_cast<float>(from), reach = kLobes / scale;
        std::vector<Taps> taps(static_cast<std::size_t>(to));
        for (int at = 0; at < to; ++at) {
            const float centre = (static_cast<float>(at) + 0.5f) / scale - 0.5f;
            Taps& tap = taps[at];
            tap.First = static_cast<int>(std::ceil(centre - reach));
            const int last = static_cast<int>(std::floor(centre + reach));
            float sum = 0;
            for (int source = tap.First; source <= last; ++source)
                sum += tap.Weights.emplace_back(Lanczos((static_cast<float>(source) - centre) * scale));
            for (float& weight : tap.Weights) weight /= sum;
        }
        return taps;
    }

    int Last() const { return First + Count(Weights) - 1; }
};

/// Takes a picture's rows from the top, premultiplies them and shrinks them to a smaller size with a windowed
/// sinc, which keeps the edges that an area filter would soften, and hands each row of the result on as it
/// is made. It holds only the rows that a row of the result is filtered from. As it reads, it notes which
/// cells of the full picture let nothing through, as a picture with one texel to a cell in which only those
/// are opaque.
class ShrinkingRows {
public:
    /// To that size, held to the sizes that the picture has between that mip level of it and itself.
    ShrinkingRows(Vec2i size, int level) : mWanted(size), mLevel(level) {}

    /// The levels that it makes of a picture of that size.
    LevelShape Begin(Vec2i size) {
        mSource = size;
        const int level = std::min(mLevel, CoarsestMipOf(size));
        mSize = glm::clamp(mWanted, LevelSize(size, level), size);
        mOut.resize(BytesOfRow(mSize.x));
        mColumns = Taps::Of(size.x, mSize.x);
        mRows = Taps::Of(size.y, mSize.y);
        int tallest = 0;
        for (const Taps& taps : mRows) tallest = std::max(tallest, Count(taps.Weights));
        mFiltered.assign(static_cast<std::size_t>(tallest), std::vector<float>(BytesOfRow(mSize.x)));
        mCells = Picture{size / SolidCells::kCell};
        mCells.Pixels.assign(BytesOfRow(mCells.Size.x) * mCells.Size.y, kOpaque);
        return {size, level, mSize, CoarsestMipOf(size) - level + 1};
    }

    void Add(std::span<const std::uint8_t> row, LevelRows& levels) {
        mRow.assign(row.begin(), row.end());
        mOpaque = Premultiply(mRow) && mOpaque;
        NoteCells();
        std::vector<float>& filtered = RowRead(mRead);
        for (int x = 0; x < mSize.x; ++x) {
            const Taps& taps = mColumns[x];
            std::array<float, kChannels> sum{};
            for (int tap = 0; tap < Count(taps.Weights); ++tap) {
                const std::uint8_t* texel = &mRow[BytesOfRow(std::clamp(taps.First + tap, 0, mSource.x - 1))];
                for (int i = 0; i < kChannels; ++i) sum[i] += taps.Weights[tap] * texel[i];
            }
            std::ranges::copy(sum, filtered.begin() + static_cast<std::ptrdiff_t>(BytesOfRow(x)));
        }
        ++mRead;
        // A row of the result is made once the last row that it is filtered from is read.
        while (mDone < mSize.y && std::min(mRows[mDone].Last(), mSource.y - 1) < mRead) Finish(levels);
    }

    bool Opaque() const { return mOpaque; }
    /// The cells of the full picture, as a level whose texels are cells. What a draw reads of a texel of
    /// the level reaches a texel of the level past it, as SolidCells allows for, and the filter's lobes reach
    /// further: only a cell whose neighbours within that reach are opaque as well counts.
    SolidCells Solid() const {
        if (mOpaque) return SolidCells::Everywhere();
        const int level = std::min(mLevel, CoarsestMipOf(mSource));
        const int reach =
            std::max(1, ((kLobes - 1) * (1 << level) + SolidCells::kCell - 1) / SolidCells::kCell);
        Picture cells = mCells;
        const auto opaque = [this](Vec2i cell) {
            const Vec2i at = glm::clamp(cell, Vec2i{0}, mCells.Size - 1);
            return mCells.Pixels[BytesOfRow(at.y * mCells.Size.x + at.x) + kAlpha] == kOpaque;
        };
        for (int y = 0; y < cells.Size.y; ++y) {
            for (int x = 0; x < cells.Size.x; ++x) {
                bool all = true;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) all = all && opaque({x + dx, y + dy});
                }
                if (!all) cells.Pixels[BytesOfRow(y * cells.Size.x + x) + kAlpha] = 0;
            }
        }
        constexpr int kCellLevel = std::countr_zero(unsigned{SolidCells::kCell});
        return SolidCells::Of(cells, kCellLevel, mSource);
    }

private:
    static constexpr std::uint8_t kOpaque = 0xFF;

    std::vector<float>& RowRead(int y) { return mFiltered[static_cast<std::size_t>(y) % mFiltered.size()]; }

    void Finish(LevelRows& levels) {
        const Taps& taps = mRows[mDone];
        std::uint8_t* out = mOut.data();
        for (int x = 0; x < mSize.x; ++x) {
            std::array<float, kChannels> sum{};
            for (int tap = 0; tap < Count(taps.Weights); ++tap) {
                const std::vector<float>& row = RowRead(std::clamp(taps.First + tap, 0, mSource.y - 1));
                for (int i = 0; i < kChannels; ++i) sum[i] += taps.Weights[tap] * row[BytesOfRow(x) + i];
            }
            // The sinc rings a little past an edge: premultiplied colour stays within its alpha.
            const float alpha = std::clamp(std::round(sum[kAlpha]), 0.0f, 255.0f);
            for (int i = 0; i < kAlpha; ++i)
                out[BytesOfRow(x) + i] =
                    static_cast<std::uint8_t>(std::clamp(std::round(sum[i]), 0.0f, alpha));
            out[BytesOfRow(x) + kAlpha] = static_cast<std::uint8_t>(alpha);
        }
        levels.Add(mOut);
        ++mDone;
    }

    void NoteCells() {
        const int cellRow = mRead / SolidCells::kCell;
        if (cellRow >= mCells.Size.y) return;
        for (int cell = 0; cell < mCells.Size.x; ++cell) {
            std::uint8_t& alpha = mCells.Pixels[BytesOfRow(cellRow * mCells.Size.x + cell) + kAlpha];
            for (int x = cell * SolidCells::kCell; alpha && x < (cell + 1) * SolidCells::kCell; ++x) {
                if (mRow[BytesOfRow(x) + kAlpha] != kOpaque) alpha = 0;
            }
        }
    }

    Vec2i mWanted;
    int mLevel = 0;
    Vec2i mSource{0}, mSize{0};
    Picture mCells;
    std::vector<Taps> mColumns, mRows;
    /// The rows read that are still to be filtered from, each already shrunk across.
    std::vector<std::vector<float>> mFiltered;
    Bytes mRow, mOut;
    int mRead = 0, mDone = 0;
    bool mOpaque = true;
};

/// What a decoding that read through found, or why it stopped.
Result<LevelsEnding> Ended(const Status& read, const LevelRows* levels, LevelsEnding ending) {
    if (!read) return Failure{read.Error()};
    if (!levels || !levels->Wanted()) return Fail("no longer wanted");
    if (!levels->Complete()) return Fail("rows are missing");
    return ending;
}

// Like a halved one, a shrunk page is never held whole where it can be read from its file.
Result<LevelsEnding> Shrink(const Texture& texture, HeldLevel held, LevelSink& sink) {
    ShrinkingRows rows(held.Size, held.Level);
    std::optional<LevelRows> levels;
    const Status read = ReadRows(
        texture,
        [&](Vec2i size) {
            const LevelShape shape = rows.Begin(size);
            levels.emplace(shape.Base, 0, shape, sink);
        },
        [&](std::span<const std::uint8_t> row) {
            if (levels->Wanted()) rows.Add(row, *levels);
        });
    return Ended(read, levels ? &*levels : nullptr, {rows.Opaque(), rows.Solid()});
}

// A page drawn no finer than its second level is never held whole, which would take four times as much.
Result<LevelsEnding> Halve(const Texture& texture, int finest, LevelSink& sink) {
    std::optional<SolidCellsFinder> cells;
    std::optional<LevelRows> levels;
    Bytes premultiplied;
    bool opaque = true;
    const Status read = ReadRows(
        texture,
        [&](Vec2i size) {
            const int coarsest = CoarsestMipOf(size), first = std::min(finest, coarsest);
            const LevelShape shape{size, first, LevelSize(size, first), coarsest - first + 1};
            cells.emplace(shape.Base, first, size);
            levels.emplace(size, first, shape, sink, &*cells);
        },
        [&](std::span<const std::uint8_t> row) {
            if (!levels->Wanted()) return;
            premultiplied.assign(row.begin(), row.end());
            opaque = Premultiply(premultiplied) && opaque;
            levels->Add(premultiplied);
        });
    if (!read || !levels) return Ended(read, nullptr, {});
    return Ended(read, &*levels, {opaque, opaque ? SolidCells::Everywhere() : cells->Take()});
}

}  // namespace

int CoarsestMipOf(Vec2i size) {
    return std::min(std::ilogb(std::max(size.x, size.y)), Texture::kCoarsestMip);
}

std::size_t BytesOfLevels(Vec2i base, int levels) {
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level) {
        const Vec2i size = LevelSize(base, level);
        bytes += static_cast<std::size_t>(size.x) * size.y * Picture::kChannels;
    }
    return bytes;
}

bool Premultiply(std::span<std::uint8_t> pixels) {
    bool opaque = true;
    for (std::size_t at = 0; at < pixels.size(); at += Picture::kChannels) {
        std::uint8_t* pixel = &pixels[at];
        const int alpha = pixel[kAlpha];
        if (alpha == 0xFF) continue;
        opaque = false;
        for (int channel = 0; channel < kAlpha; ++channel)
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return opaque;
}

Result<LevelsEnding> DecodeLevels(const Texture& texture, HeldLevel held, LevelSink& sink) {
    if (held.Size != LevelSize(texture.Size, held.Level)) return Shrink(texture, held, sink);
    return Halve(texture, held.Level, sink);
}

Status ReadRows(const Texture& texture, const std::function<void(Vec2i size)>& begin,
                const std::function<void(std::span<const std::uint8_t> row)>& row) {
    if (texture.ReadPng) {
        const Result<Bytes> png = texture.ReadPng();
        if (!png) return Failure{png.Error()};
        return Picture::ReadPngRows(*png, begin, row);
    }
    if (!texture.Load) return Fail("it has no pixels to read");
    const Result<Picture> picture = texture.Load();
    if (!picture) return Failure{picture.Error()};
    const std::size_t stride = BytesOfRow(picture->Size.x);
    begin(picture->Size);
    for (int y = 0; y < picture->Size.y; ++y) row(std::span(picture->Pixels).subspan(y * stride, stride));
    return kDone;
}

bool LevelQueue::Begin(const LevelShape& shape) {
    const std::lock_guard lock(mLock);
    mShape = shape;
    mChanged.notify_all();
    return !mAbandoned;
}

// One band may always wait, however large, so that a level of more than the bound still goes through.
bool LevelQueue::Put(LevelBand band) {
    const std::size_t bytes = band.Rows.Pixels.size();
    std::unique_lock lock(mLock);
    mChanged.wait(lock,
                  [&] { return mAbandoned || mBands.empty() || mWaitingBytes + bytes <= kMostWaitingBytes; });
    if (mAbandoned) return false;
    mWaitingBytes += bytes;
    mBands.push_back(std::move(band));
    mChanged.notify_all();
    return true;
}

void LevelQueue::End(Result<LevelsEnding> ending) {
    const std::lock_guard lock(mLock);
    mEnding = std::move(ending);
    mChanged.notify_all();
}

// A band at a time, each let go once it is uploaded and room made for the next, so that no more than the
// bound and the band being uploaded are held at once. Uploads happen outside the lock, so that the decoding
// goes on meanwhile.
std::optional<Result<LevelsEnding>> LevelQueue::Take(LevelSink& sink) {
    for (bool wanted = true;;) {
        std::optional<LevelShape> shape;
        std::optional<LevelBand> band;
        {
            const std::lock_guard lock(mLock);
            shape = std::exchange(mShape, std::nullopt);
            if (!shape && !mBands.empty()) {
                band = std::move(mBands.front());
                mBands.pop_front();
                mWaitingBytes -= band->Rows.Pixels.size();
                mChanged.notify_all();
            }
            if (!shape && !band) return std::exchange(mEnding, std::nullopt);
        }
        wanted = wanted && (shape ? sink.Begin(*shape) : sink.Put(std::move(*band)));
        if (!wanted) Abandon();
    }
}

void LevelQueue::Wait() {
    std::unique_lock lock(mLock);
    mChanged.wait(lock, [this] { return mShape || !mBands.empty() || mEnding; });
}

std::size_t LevelQueue::WaitingBytes() {
    const std::lock_guard lock(mLock);
    return mWaitingBytes;
}

void LevelQueue::Abandon() {
    const std::lock_guard lock(mLock);
    mAbandoned = true;
    mChanged.notify_all();
}

}  // namespace quintrel
