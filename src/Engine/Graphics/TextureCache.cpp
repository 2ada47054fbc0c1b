#include "Engine/Graphics/TextureCache.h"

#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <numbers>
// The extensions build on the header above.
#include <GLES2/gl2ext.h>

#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Ui/Canvas.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quintrel {
namespace {

constexpr float kWantedAnisotropy = 4;
/// Buffers from this size on are the system's own, and go back to it when they are freed.
constexpr int kLeastMappedBytes = 1 << 20;
constexpr int kAlpha = Picture::kChannels - 1;
/// GL's own row alignment, which suits four channels of a byte.
constexpr int kRgbaAlignment = 4;

bool GlSays(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// Answers whether every pixel is opaque.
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

constexpr int kChannels = Picture::kChannels;

std::size_t BytesOfRow(int width) {
    return static_cast<std::size_t>(width) * kChannels;
}

int CoarsestMipOf(Vec2i size) {
    return std::min(std::ilogb(std::max(size.x, size.y)), Texture::kCoarsestMip);
}

/// The size of a mip level, counted from the full picture, as GL and halving both work it out.
Vec2i LevelSize(Vec2i full, int level) {
    return glm::max(Vec2i{full.x >> level, full.y >> level}, Vec2i{1});
}

/// A picture of half the size, not yet filled.
Picture HalfOf(Vec2i size) {
    Picture half{glm::max(size / 2, 1)};
    half.Pixels.resize(BytesOfRow(half.Size.x) * half.Size.y);
    return half;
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

/// An odd last row counts twice where it is the only one, and is left out elsewhere.
Picture Halved(const Picture& source) {
    Picture half = HalfOf(source.Size);
    const auto row = [&source](int y) {
        return &source.Pixels[BytesOfRow(source.Size.x) * std::min(y, source.Size.y - 1)];
    };
    for (int y = 0; y < half.Size.y; ++y)
        HalveRows(row(2 * y), row(2 * y + 1), source.Size.x, &half.Pixels[BytesOfRow(half.Size.x) * y]);
    return half;
}

/// Takes a picture's rows from the top, and keeps them premultiplied and halved, as Halved would leave
/// the whole picture; a picture of one pixel stays as it is.
class HalvingRows {
public:
    void Begin(Vec2i size) {
        mSource = size;
        mHalves = size != Vec2i{1};
        mResult = mHalves ? HalfOf(size) : Picture{size, Bytes(kChannels)};
    }

    void Add(std::span<const std::uint8_t> row) {
        Bytes& kept = mRow % 2 ? mLower : mUpper;
        kept.assign(row.begin(), row.end());
        mOpaque = Premultiply(kept) && mOpaque;
        if (!mHalves) {
            mResult.Pixels = kept;
        } else if (mRow % 2 || mSource.y == 1) {
            const int y = mRow / 2;
            if (y < mResult.Size.y)
                HalveRows(mUpper.data(), (mRow % 2 ? mLower : mUpper).data(), mSource.x,
                          &mResult.Pixels[BytesOfRow(mResult.Size.x) * y]);
        }
        ++mRow;
    }

    int Level() const { return mHalves ? 1 : 0; }
    Vec2i SourceSize() const { return mSource; }
    bool Opaque() const { return mOpaque; }
    Picture Take() { return std::move(mResult); }

private:
    Vec2i mSource{0};
    bool mHalves = false, mOpaque = true;
    Picture mResult;
    Bytes mUpper, mLower;
    int mRow = 0;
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

/// Takes a picture's rows from the top, and keeps them premultiplied and shrunk to a smaller size with a
/// windowed sinc, which keeps the edges that an area filter would soften. It holds only the rows that a row
/// of the result is filtered from. As it reads, it notes which cells of the full picture let nothing
/// through, as a picture with one texel to a cell in which only those are opaque.
class ShrinkingRows {
public:
    /// To that size, held to the sizes that the picture has between that mip level of it and itself.
    ShrinkingRows(Vec2i size, int level) : mWanted(size), mLevel(level) {}

    void Begin(Vec2i size) {
        mSource = size;
        mResult = Picture{glm::clamp(mWanted, LevelSize(size, std::min(mLevel, CoarsestMipOf(size))), size)};
        mResult.Pixels.resize(BytesOfRow(mResult.Size.x) * mResult.Size.y);
        mColumns = Taps::Of(size.x, mResult.Size.x);
        mRows = Taps::Of(size.y, mResult.Size.y);
        int tallest = 0;
        for (const Taps& taps : mRows) tallest = std::max(tallest, Count(taps.Weights));
        mFiltered.assign(static_cast<std::size_t>(tallest), std::vector<float>(BytesOfRow(mResult.Size.x)));
        mCells = Picture{size / SolidCells::kCell};
        mCells.Pixels.assign(BytesOfRow(mCells.Size.x) * mCells.Size.y, kOpaque);
    }

    void Add(std::span<const std::uint8_t> row) {
        mRow.assign(row.begin(), row.end());
        mOpaque = Premultiply(mRow) && mOpaque;
        NoteCells();
        std::vector<float>& filtered = RowRead(mRead);
        for (int x = 0; x < mResult.Size.x; ++x) {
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
        while (mDone < mResult.Size.y && std::min(mRows[mDone].Last(), mSource.y - 1) < mRead) Finish();
    }

    Vec2i SourceSize() const { return mSource; }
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
    Picture Take() { return std::move(mResult); }

private:
    static constexpr std::uint8_t kOpaque = 0xFF;

    std::vector<float>& RowRead(int y) { return mFiltered[static_cast<std::size_t>(y) % mFiltered.size()]; }

    void Finish() {
        const Taps& taps = mRows[mDone];
        std::uint8_t* out = &mResult.Pixels[BytesOfRow(mResult.Size.x) * mDone];
        for (int x = 0; x < mResult.Size.x; ++x) {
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
    Vec2i mSource{0};
    Picture mResult, mCells;
    std::vector<Taps> mColumns, mRows;
    /// The rows read that are still to be filtered from, each already shrunk across.
    std::vector<std::vector<float>> mFiltered;
    Bytes mRow;
    int mRead = 0, mDone = 0;
    bool mOpaque = true;
};

/// A list that starts with the picture itself: one made from braces would hold a copy of it.
std::vector<Picture> LevelsFrom(Picture finest) {
    std::vector<Picture> levels;
    levels.push_back(std::move(finest));
    return levels;
}

void Write(Vec2i corner, const Picture& picture, int level = 0) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, picture.Size.x, picture.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.Pixels.data());
}

/// Of that many levels, the first of that size.
std::size_t BytesOfLevels(Vec2i base, int levels) {
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level) {
        const Vec2i size = LevelSize(base, level);
        bytes += static_cast<std::size_t>(size.x) * size.y * Picture::kChannels;
    }
    return bytes;
}

bool IsSmaller(Vec2i size, Vec2i than) {
    return glm::any(glm::lessThan(size, than));
}

GLuint NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return name;
}

/// Each channel reads the one that is kept, as a white pixel premultiplied by its coverage would.
void StoreCoverage(Vec2i size) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void WriteCoverage(Vec2i corner, const Picture& picture) {
    Bytes coverage;
    coverage.reserve(picture.Pixels.size() / Picture::kChannels);
    for (std::size_t at = kAlpha; at < picture.Pixels.size(); at += Picture::kChannels)
        coverage.push_back(picture.Pixels[at]);
    // Rows of single bytes are not padded to the usual four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.Size.x, picture.Size.y, GL_RED,
                    GL_UNSIGNED_BYTE, coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, kRgbaAlignment);
}

void UploadPatch(const Texture& texture, Texture::Patch patch) {
    if (texture.CoverageOnly) return WriteCoverage(patch.Corner, patch.Pixels);
    Premultiply(patch.Pixels.Pixels);
    Write(patch.Corner, patch.Pixels);
}

}  // namespace

TextureCache::TextureCache() {
#ifdef __GLIBC__
    // Pages are decoded into buffers of many megabytes on a thread of their own. Left to itself, the
    // allocator would soon keep such buffers in that thread's arena once they are freed, and the process
    // would go on holding every page twice.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
    // Without a GPU, anisotropic filtering costs many times the whole frame.
    const bool software = GlSays(GL_RENDERER, "llvmpipe") || GlSays(GL_RENDERER, "softpipe");
    if (software || !GlSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) return;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &mAnisotropy);
    mAnisotropy = std::min(mAnisotropy, kWantedAnisotropy);
}

const TextureCache::Entry& TextureCache::Upload(const TextureRef& texture, const RenderSettings& settings) {
    Entry& entry = mEntries[texture.get()];
    if (entry.Source.expired()) {
        // A new texture may stand at the address of one that has died.
        Forget(entry);
        if (texture->Load) MakeRoomFor(*texture, settings);
        entry = {.Source = texture, .Name = NewTexture(), .LastDrawn = mFrame};
        entry.FullSize = entry.Base = entry.SharpestSize = texture->Size;
        if (texture->Load) {
            UploadWhole(TakeDecoded(texture), entry, settings);
        } else {
            const std::size_t pixels = static_cast<std::size_t>(texture->Size.x) * texture->Size.y;
            if (texture->CoverageOnly) {
                StoreCoverage(texture->Size);
            } else {
                glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture->Size.x, texture->Size.y);
            }
            Hold(entry, texture->CoverageOnly ? pixels : pixels * Picture::kChannels);
        }
        assert(KeepsItsLevels(entry));
    }
    if (entry.PatchCount < texture->PatchCount) glBindTexture(GL_TEXTURE_2D, entry.Name);
    while (entry.PatchCount < texture->PatchCount)
        UploadPatch(*texture, texture->LoadPatch(entry.PatchCount++));
    return entry;
}

bool TextureCache::IsUploaded(const TextureRef& texture) const {
    const auto found = mEntries.find(texture.get());
    return found != mEntries.end() && found->second.Source.lock() == texture;
}

bool TextureCache::Entry::IsBlurred() const {
    return IsSmaller(Base, SharpestSize);
}

// Levels past the finest held are halved from it, and are no smaller than the full picture's own levels.
bool TextureCache::Entry::IsBlurredAt(int mipLevel) const {
    const Vec2i held = mipLevel <= FinestMip ? Base : LevelSize(Base, mipLevel - FinestMip);
    const Vec2i wanted = mipLevel <= SharpestMip ? SharpestSize : LevelSize(FullSize, mipLevel);
    return IsSmaller(held, wanted);
}

bool TextureCache::IsConsistent() const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : mEntries) {
        if (!KeepsItsLevels(entry)) return false;
        bytes += entry.Bytes;
    }
    return bytes == mBytes;
}

bool TextureCache::KeepsItsLevels(const Entry& entry) {
    const bool ordered = 0 <= entry.SharpestMip && entry.SharpestMip <= entry.FinestMip &&
                         entry.FinestMip <= entry.CoarsestMip && entry.CoarsestMip <= Texture::kCoarsestMip;
    const auto within = [&entry](Vec2i size, int level) {
        return !IsSmaller(size, LevelSize(entry.FullSize, level)) && !IsSmaller(entry.FullSize, size);
    };
    const std::size_t held = BytesOfLevels(entry.Base, entry.CoarsestMip - entry.FinestMip + 1);
    // A page of coverage alone holds one channel of four.
    const bool counted = entry.Bytes == held || entry.Bytes * Picture::kChannels == held;
    return ordered && within(entry.Base, entry.FinestMip) && within(entry.SharpestSize, entry.SharpestMip) &&
           counted;
}

bool TextureCache::NeedsPixels(const TextureRef& texture) const {
    return !IsUploaded(texture) || mEntries.at(texture.get()).Restoring;
}

void TextureCache::SetTarget(Vec2i pixels, const RenderSettings& settings) {
    const Vec2 fit = Vec2(glm::max(pixels, Vec2i{1})) / RootCanvas::kReferenceSize;
    const float pixelsPerUnit = std::min(fit.x, fit.y);
    if (pixelsPerUnit == mPixelsPerUnit && settings.TextureMipLimit == mMipLimit) return;
    mPixelsPerUnit = pixelsPerUnit;
    mMipLimit = settings.TextureMipLimit;
    for (auto& [texture, entry] : mEntries) {
        const TextureRef source = entry.Source.lock();
        if (!source || !source->Load) continue;
        const Held sharpest = HeldFor(*source, entry.FullSize);
        entry.SharpestMip = sharpest.Level;
        entry.SharpestSize = sharpest.Size;
        // What it can no longer show goes at once; what it shows finer comes back as it is drawn so.
        while (entry.FinestMip < entry.SharpestMip) DropFinestLevel(entry, settings);
        assert(KeepsItsLevels(entry));
    }
}

// A whole level is what a draw reads at that scale. A soft page's level is the one that magnifies it as much
// as the window that its art is drawn for does, which a smaller window can show finer: there it is held at
// about a texel to a pixel instead, between that level and the full picture.
TextureCache::Held TextureCache::HeldFor(const Texture& texture, Vec2i fullSize) const {
    const bool scaled = texture.TexelsPerUnit > 0 && mPixelsPerUnit > 0;
    const int shown = scaled ? texture.LevelAt(texture.TexelsPerUnit / mPixelsPerUnit) : 0;
    const int level = std::clamp(shown + mMipLimit, 0, CoarsestMipOf(fullSize));
    const Vec2i whole = LevelSize(fullSize, level);
    if (!scaled || level == 0 || texture.TexelsPerUnit >= 1) return {level, whole};
    // The mip limit drops as many halvings as it drops levels.
    const float share =
        std::min(1.0f, mPixelsPerUnit / texture.TexelsPerUnit) / static_cast<float>(1 << mMipLimit);
    const Vec2i drawn(glm::round(Vec2(fullSize) * share));
    return {level, glm::clamp(drawn, whole, fullSize)};
}

void TextureCache::Prefetch(const TextureRef& texture, const RenderSettings& settings) {
    if (!texture || !texture->Load || IsUploaded(texture)) return;
    MakeRoomFor(*texture, settings);
    mToDecode.emplace_back(texture);
    StartNextDecoding();
}

void TextureCache::StartNextDecoding() {
    while (!mDecoding && !mToDecode.empty()) {
        const TextureRef texture = mToDecode.front().lock();
        if (!texture || !NeedsPixels(texture)) {
            mToDecode.pop_front();
            continue;
        }
        std::optional<std::future<Decoded>> pixels = StartDecoding(texture);
        // It stays first in line: a later frame tries again, and one that draws it first decodes it itself.
        if (!pixels) return;
        mToDecode.pop_front();
        mDecoding = Decoding{texture, std::move(*pixels)};
    }
}

std::optional<std::future<TextureCache::Decoded>> TextureCache::StartDecoding(const TextureRef& texture) {
    try {
        // The thread holds the texture only while it decodes, so that one which dies meanwhile is let go.
        auto pixels =
            std::async(std::launch::async, [weak = std::weak_ptr(texture), held = HeldFor(*texture)] {
                const TextureRef source = weak.lock();
                return source ? Decode(*source, held) : Decoded{Failure{"gone before it was decoded"}};
            });
        mThreadRefused = false;
        return pixels;
    } catch (const std::system_error& refusal) {
        // The process's limit on threads, or the system's, is reached; another program of the player's
        // may free one at any time. Said once for each stretch without one.
        if (!std::exchange(mThreadRefused, true))
            LogInfo("No thread to decode pictures in, so they wait or are decoded as drawn: {}",
                    refusal.what());
        return std::nullopt;
    }
}

void TextureCache::UploadOnePrefetched(const RenderSettings& settings) {
    if (!mDecoding || mDecoding->Pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    if (const TextureRef texture = mDecoding->Source.lock()) {
        if (IsUploaded(texture) && mEntries.at(texture.get()).Restoring) {
            Restore(texture, settings);
        } else {
            Upload(texture, settings);
        }
    } else {
        mDecoding.reset();
    }
    StartNextDecoding();
}

Result<TextureCache::Decoded> TextureCache::ReadWhole(const Texture& texture) {
    Result<Picture> picture = texture.Load();
    if (!picture) return Failure{picture.Error()};
    const bool opaque = Premultiply(picture->Pixels);
    const Vec2i size = picture->Size;
    return Decoded{LevelsFrom(std::move(*picture)), 0, size, opaque};
}

// A page drawn no finer than its second level is never held whole, which would take four times as much.
Result<TextureCache::Decoded> TextureCache::ReadHalved(const Texture& texture) {
    const Result<Bytes> png = texture.ReadPng();
    if (!png) return Failure{png.Error()};
    HalvingRows rows;
    const Status read = Picture::ReadPngRows(
        *png, [&rows](Vec2i size) { rows.Begin(size); }, [&rows](auto row) { rows.Add(row); });
    if (!read) return Failure{read.Error()};
    const int level = rows.Level();
    const Vec2i size = rows.SourceSize();
    const bool opaque = rows.Opaque();
    return Decoded{LevelsFrom(rows.Take()), level, size, opaque};
}

// Like a halved one, a shrunk page is never held whole where it can be read from its file. One that can
// only be loaded whole is shrunk from that picture, the same way.
Result<TextureCache::Decoded> TextureCache::ReadShrunk(const Texture& texture, Held finest) {
    ShrinkingRows rows(finest.Size, finest.Level);
    const auto begin = [&rows](Vec2i size) { rows.Begin(size); };
    const auto add = [&rows](std::span<const std::uint8_t> row) { rows.Add(row); };
    if (texture.ReadPng) {
        const Result<Bytes> png = texture.ReadPng();
        if (!png) return Failure{png.Error()};
        if (const Status read = Picture::ReadPngRows(*png, begin, add); !read) return Failure{read.Error()};
    } else {
        const Result<Picture> picture = texture.Load();
        if (!picture) return Failure{picture.Error()};
        const std::size_t stride = BytesOfRow(picture->Size.x);
        begin(picture->Size);
        for (int y = 0; y < picture->Size.y; ++y) add(std::span(picture->Pixels).subspan(y * stride, stride));
    }
    // A picture of another size than its texture says is shrunk by as much, within its own levels.
    const Vec2i full = rows.SourceSize();
    const int level = std::min(finest.Level, CoarsestMipOf(full));
    const bool opaque = rows.Opaque();
    SolidCells solid = rows.Solid();
    Decoded decoded{LevelsFrom(rows.Take()), level, full, opaque, std::move(solid)};
    return decoded;
}

// Software GL builds a new sampler for each kind of page whose mipmaps it makes, at the cost of several
// frames, so they are made here, where a prefetched page makes them off the main thread as well.
TextureCache::Decoded TextureCache::Decode(const Texture& texture, Held held) {
    if (held.Size != LevelSize(texture.Size, held.Level)) {
        Result<Decoded> shrunk = ReadShrunk(texture, held);
        if (!shrunk) return {Failure{shrunk.Error()}};
        Decoded decoded = std::move(*shrunk);
        for (int level = decoded.FirstLevel + 1; level <= CoarsestMipOf(decoded.FullSize); ++level)
            decoded.Levels->push_back(Halved(decoded.Levels->back()));
        return decoded;
    }
    const int finestLevel = held.Level;
    Result<Decoded> read = finestLevel > 0 && texture.ReadPng ? ReadHalved(texture) : ReadWhole(texture);
    if (!read) return {Failure{read.Error()}};
    Decoded decoded = std::move(*read);
    const int coarsest = CoarsestMipOf(decoded.FullSize);
    // Each level lets go of the one before, so no more than two are held at once.
    Picture finest = std::move(decoded.Levels->front());
    decoded.Levels->clear();
    for (; decoded.FirstLevel < std::min(finestLevel, coarsest); ++decoded.FirstLevel)
        finest = Halved(finest);
    decoded.Levels->push_back(std::move(finest));
    for (int level = decoded.FirstLevel + 1; level <= coarsest; ++level)
        decoded.Levels->push_back(Halved(decoded.Levels->back()));
    decoded.Solid = decoded.Opaque
                        ? SolidCells::Everywhere()
                        : SolidCells::Of(decoded.Levels->front(), decoded.FirstLevel, decoded.FullSize);
    return decoded;
}

TextureCache::Decoded TextureCache::TakeDecoded(const TextureRef& texture) {
    if (!mDecoding || mDecoding->Source.lock() != texture) return Decode(*texture, HeldFor(*texture));
    Decoded decoded = mDecoding->Pixels.get();
    mDecoding.reset();
    StartNextDecoding();
    return decoded;
}

void TextureCache::Restore(const TextureRef& texture, const RenderSettings& settings) {
    Entry& entry = mEntries.at(texture.get());
    Decoded decoded = TakeDecoded(texture);
    entry.Restoring = false;
    if (!decoded.Levels) {
        // What it holds still draws, and it asks no more.
        LogError("A texture cannot be loaded again: {}", decoded.Levels.Error());
        entry.SharpestMip = entry.FinestMip;
        entry.SharpestSize = entry.Base;
        assert(KeepsItsLevels(entry));
        return;
    }
    // The decoding may hold less than the entry does, when the target has shrunk meanwhile.
    const std::size_t wanted = BytesOfLevels(decoded.Levels->front().Size, Count(*decoded.Levels));
    MakeRoom(wanted > entry.Bytes ? wanted - entry.Bytes : 0, settings);
    Forget(entry);
    entry.Name = NewTexture();
    UploadWhole(std::move(decoded), entry, settings);
}

void TextureCache::UploadWhole(Decoded decoded, Entry& entry, const RenderSettings& settings) {
    auto& levels = decoded.Levels;
    if (!levels) {
        LogError("A texture cannot be loaded: {}", levels.Error());
        decoded = {LevelsFrom(Picture{Vec2i{1}, Bytes(Picture::kChannels)}), 0, Vec2i{1}, false};
    }
    // Copied on this thread: what the texture keeps for its whole life is not to be allocated among the
    // decoding thread's short-lived pixels, where it would keep their memory from going back.
    const SolidCells& solid = decoded.Solid;
    entry.Solid = solid;
    entry.FullSize = decoded.FullSize;
    entry.CoarsestMip = decoded.FirstLevel + Count(*levels) - 1;
    const TextureRef source = entry.Source.lock();
    const Held sharpest =
        source ? HeldFor(*source, entry.FullSize) : Held{decoded.FirstLevel, levels->front().Size};
    entry.SharpestMip = sharpest.Level;
    entry.SharpestSize = sharpest.Size;
    // Decoded for a smaller target than this one, it draws from what it has until it is drawn finer.
    entry.FinestMip = std::max(entry.SharpestMip, decoded.FirstLevel);

    SetAnisotropy(settings);
    const auto pixelsOf = [&](int level) -> const Picture& { return levels->at(level - decoded.FirstLevel); };
    entry.Base = pixelsOf(entry.FinestMip).Size;
    const int held = entry.CoarsestMip - entry.FinestMip + 1;
    glTexStorage2D(GL_TEXTURE_2D, held, GL_RGBA8, entry.Base.x, entry.Base.y);
    for (int level = entry.FinestMip; level <= entry.CoarsestMip; ++level)
        Write(Vec2i{0}, pixelsOf(level), level - entry.FinestMip);
    Hold(entry, BytesOfLevels(entry.Base, held));
    assert(KeepsItsLevels(entry));
}

void TextureCache::SetAnisotropy(const RenderSettings& settings) const {
    if (settings.AnisotropicFiltering && mAnisotropy > 1) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, mAnisotropy);
    }
}

std::size_t TextureCache::BudgetOf(const RenderSettings& settings) const {
    // Each mip level has a quarter of the pixels of the one before, as the window that shows it does.
    const double share = mPixelsPerUnit > 0 ? static_cast<double>(mPixelsPerUnit) * mPixelsPerUnit : 1;
    return static_cast<std::size_t>(static_cast<double>(settings.TextureBudgetBytes) * share);
}

std::size_t TextureCache::BytesOf(const Texture& texture) const {
    const Held held = HeldFor(texture);
    return BytesOfLevels(held.Size, CoarsestMipOf(texture.Size) - held.Level + 1);
}

// A screen that opens asks for all its pages at once, and each must find room beside the others.
std::size_t TextureCache::ComingBytes(const Texture& besides) const {
    std::size_t bytes = 0;
    const auto add = [&](const std::weak_ptr<const Texture>& weak) {
        const TextureRef texture = weak.lock();
        if (texture && texture.get() != &besides && !IsUploaded(texture)) bytes += BytesOf(*texture);
    };
    for (const auto& texture : mToDecode) add(texture);
    if (mDecoding) add(mDecoding->Source);
    return bytes;
}

void TextureCache::MakeRoom(std::size_t bytes, const RenderSettings& settings, const Texture* coming) {
    const std::size_t budget = BudgetOf(settings);
    bytes += coming ? ComingBytes(*coming) : 0;
    if (mBytes + bytes <= budget) return;
    std::vector<Entry*> idle;
    for (auto& [texture, entry] : mEntries) {
        const bool whole = !entry.IsBlurred() && entry.FinestMip < entry.CoarsestMip;
        if (whole && !entry.Restoring && !entry.Source.expired() && mFrame - entry.LastDrawn >= kIdleFrames)
            idle.push_back(&entry);
    }
    std::ranges::sort(idle, {}, &Entry::LastDrawn);
    for (Entry* entry : idle) {
        if (mBytes + bytes <= budget) return;
        DropFinestLevel(*entry, settings);
        assert(KeepsItsLevels(*entry));
    }
}

void TextureCache::MakeRoomFor(const Texture& texture, const RenderSettings& settings) {
    MakeRoom(BytesOf(texture), settings, &texture);
}

// The coarser levels are copied within GL, which costs far less than decoding the page again.
void TextureCache::DropFinestLevel(Entry& entry, const RenderSettings& settings) {
    const int finest = entry.FinestMip + 1, levels = entry.CoarsestMip - finest + 1;
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);

    const GLuint coarser = NewTexture();
    SetAnisotropy(settings);
    const Vec2i base = LevelSize(entry.Base, 1);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, base.x, base.y);
    for (int level = 0; level < levels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.Name,
                               level + 1);
        const Vec2i size = LevelSize(base, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, size.x, size.y);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glDeleteFramebuffers(1, &framebuffer);

    Forget(entry);
    entry.Name = coarser;
    entry.FinestMip = finest;
    entry.Base = base;
    Hold(entry, BytesOfLevels(base, levels));
}

void TextureCache::Hold(Entry& entry, std::size_t bytes) {
    entry.Bytes = bytes;
    mBytes += bytes;
}

void TextureCache::Forget(Entry& entry) {
    glDeleteTextures(1, &entry.Name);
    mBytes -= entry.Bytes;
    entry.Name = 0;
    entry.Bytes = 0;
}

void TextureCache::MarkDrawn(const TextureRef& texture) {
    if (IsUploaded(texture)) mEntries.at(texture.get()).LastDrawn = mFrame;
}

bool TextureCache::IsSolid(const Entry& entry, const Rect& uv, int mipLevel) {
    const Vec2 size(entry.FullSize);
    const Rect texels{glm::min(uv.Min, uv.Max) * size, glm::max(uv.Min, uv.Max) * size};
    return entry.Solid.Covers(texels, std::clamp(mipLevel, entry.FinestMip, entry.CoarsestMip));
}

void TextureCache::Bind(const Texture& texture, int mipLevel) {
    Entry& entry = mEntries.at(&texture);
    entry.LastDrawn = mFrame;
    if (entry.IsBlurredAt(mipLevel) && !entry.Restoring) {
        entry.Restoring = true;
        // It shows blurred until then, so it comes before pages that are not drawn yet.
        mToDecode.push_front(entry.Source);
        StartNextDecoding();
    }
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL,
                    std::clamp(mipLevel, entry.FinestMip, entry.CoarsestMip) - entry.FinestMip);
}

void TextureCache::NextFrame() {
    ++mFrame;
    if (mDecoding && mDecoding->Source.expired()) mDecoding.reset();
    StartNextDecoding();
    ForgetUndrawn();
}

void TextureCache::ForgetUndrawn() {
    for (auto at = mEntries.begin(); at != mEntries.end();) {
        const Entry& entry = at->second;
        const TextureRef source = entry.Source.lock();
        // A page that fills up over time cannot be loaded again, so it stays while it lives.
        const bool forgotten = !source || (source->Load && mFrame - entry.LastDrawn >= kForgetFrames);
        if (!forgotten) {
            ++at;
            continue;
        }
        Forget(at->second);
        at = mEntries.erase(at);
    }
}

}  // namespace quintrel
