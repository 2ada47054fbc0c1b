#include "Engine/Graphics/TextureCache.h"

#include <GLES3/gl3.h>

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
/// Texels to a pixel that a soft page is held at on a window smaller than its art is drawn for. At one texel
/// to a pixel, bilinear filtering softens a thin line by up to half a texel wherever the page falls between
/// pixels, as one under a moving camera always does; this much finer, it shows about as sharp as the larger
/// window scaled down.
constexpr float kSoftTexelsPerPixel = 1.3f;
constexpr int kAlpha = Picture::kChannels - 1;
/// GL's own row alignment, which suits four channels of a byte.
constexpr int kRgbaAlignment = 4;

bool GlSays(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

void Write(Vec2i corner, const Picture& picture, int level = 0) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, picture.Size.x, picture.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.Pixels.data());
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
    // Pages are decoded in bands of a quarter megabyte on a thread of their own. Left to itself, the
    // allocator would keep such bands in that thread's arena once they are freed, and the process would go
    // on holding them long after.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLeastMappedBytes));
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
        entry = {.Source = texture, .LastDrawn = mFrame};
        entry.FullSize = entry.Base = entry.SharpestSize = texture->Size;
        if (texture->Load) {
            Adopt(TakeFilled(texture), entry, settings);
        } else {
            entry.Name = NewTexture();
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
        const HeldLevel sharpest = HeldFor(*source, entry.FullSize);
        entry.SharpestMip = sharpest.Level;
        entry.SharpestSize = sharpest.Size;
        // What it can no longer show goes at once; what it shows finer comes back as it is drawn so.
        while (entry.FinestMip < entry.SharpestMip) DropFinestLevel(entry, settings);
        assert(KeepsItsLevels(entry));
    }
}

// A whole level is what a draw reads at that scale. A soft page's level is the one that magnifies it as much
// as the window that its art is drawn for does, which a smaller window can show finer: there it is held at
// kSoftTexelsPerPixel instead, between that level and the full picture.
HeldLevel TextureCache::HeldFor(const Texture& texture, Vec2i fullSize) const {
    const bool scaled = texture.TexelsPerUnit > 0 && mPixelsPerUnit > 0;
    const int shown = scaled ? texture.LevelAt(texture.TexelsPerUnit / mPixelsPerUnit) : 0;
    const int level = std::clamp(shown + mMipLimit, 0, CoarsestMipOf(fullSize));
    const Vec2i whole = LevelSize(fullSize, level);
    if (!scaled || level == 0 || texture.TexelsPerUnit >= 1) return {level, whole};
    // The mip limit drops as many halvings as it drops levels.
    const float share = std::min(1.0f, kSoftTexelsPerPixel * mPixelsPerUnit / texture.TexelsPerUnit) /
                        static_cast<float>(1 << mMipLimit);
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
        std::optional<Decoding> decoding = StartDecoding(texture);
        // It stays first in line: a later frame tries again, and one that draws it first decodes it itself.
        if (!decoding) return;
        mToDecode.pop_front();
        mDecoding.emplace(std::move(*decoding));
    }
}

std::optional<TextureCache::Decoding> TextureCache::StartDecoding(const TextureRef& texture) {
    try {
        auto levels = std::make_shared<LevelQueue>();
        // The thread holds the texture only while it decodes, so that one which dies meanwhile is let go.
        auto thread = std::async(std::launch::async, [weak = std::weak_ptr(texture), held = HeldFor(*texture),
                                                      levels] {
            const TextureRef source = weak.lock();
            levels->End(source ? DecodeLevels(*source, held, *levels) : Fail("gone before it was decoded"));
        });
        mThreadRefused = false;
        return Decoding{texture, std::move(levels), std::move(thread)};
    } catch (const std::system_error& refusal) {
        // The process's limit on threads, or the system's, is reached; another program of the player's
        // may free one at any time. Said once for each stretch without one.
        if (!std::exchange(mThreadRefused, true))
            LogInfo("No thread to decode pictures in, so they wait or are decoded as drawn: {}",
                    refusal.what());
        return std::nullopt;
    }
}

TextureCache::Decoding::Decoding(std::weak_ptr<const Texture> source, std::shared_ptr<LevelQueue> levels,
                                 std::future<void> thread)
    : Source(std::move(source)), Levels(std::move(levels)), Thread(std::move(thread)) {}

TextureCache::Decoding::~Decoding() {
    if (Levels) Levels->Abandon();
}

bool TextureCache::Decoding::Pump() {
    if (!Ending) Ending = Levels->Take(Pixels);
    return Ending.has_value();
}

// What has come is uploaded each frame, so that the frame which first draws the page has little left to do.
void TextureCache::UploadOnePrefetched(const RenderSettings& settings) {
    if (!mDecoding || !mDecoding->Pump()) return;
    const TextureRef texture = mDecoding->Source.lock();
    if (texture && !IsUploaded(texture)) {
        Upload(texture, settings);
    } else if (texture && mEntries.at(texture.get()).Restoring) {
        Restore(texture, settings);
    } else {
        // Its page is gone, or was filled another way meanwhile: the pages after it are not kept waiting.
        mDecoding.reset();
    }
    StartNextDecoding();
}

TextureCache::Filled TextureCache::TakeFilled(const TextureRef& texture) {
    if (!mDecoding || mDecoding->Source.lock() != texture) {
        Fill pixels;
        Result<LevelsEnding> ending = DecodeLevels(*texture, HeldFor(*texture), pixels);
        return {std::move(pixels), std::move(ending)};
    }
    while (!mDecoding->Pump()) mDecoding->Levels->Wait();
    Filled filled{std::move(mDecoding->Pixels), std::move(*mDecoding->Ending)};
    mDecoding.reset();
    StartNextDecoding();
    return filled;
}

void TextureCache::Restore(const TextureRef& texture, const RenderSettings& settings) {
    Entry& entry = mEntries.at(texture.get());
    Filled filled = TakeFilled(texture);
    entry.Restoring = false;
    if (!filled.Ending) {
        // What it holds still draws, and it asks no more.
        LogError("A texture cannot be loaded again: {}", filled.Ending.Error());
        entry.SharpestMip = entry.FinestMip;
        entry.SharpestSize = entry.Base;
        assert(KeepsItsLevels(entry));
        return;
    }
    // The decoding may hold less than the entry does, when the target has shrunk meanwhile.
    const LevelShape& shape = filled.Pixels.Shape();
    const std::size_t wanted = BytesOfLevels(shape.Base, shape.Levels);
    MakeRoom(wanted > entry.Bytes ? wanted - entry.Bytes : 0, settings);
    Forget(entry);
    Adopt(std::move(filled), entry, settings);
}

void TextureCache::Adopt(Filled filled, Entry& entry, const RenderSettings& settings) {
    if (!filled.Ending) {
        LogError("A texture cannot be loaded: {}", filled.Ending.Error());
        filled = {Fill{}, LevelsEnding{}};
        const Picture clear{Vec2i{1}, Bytes(Picture::kChannels)};
        filled.Pixels.Begin({clear.Size, 0, clear.Size, 1});
        filled.Pixels.Put({0, 0, clear});
    }
    const LevelShape& shape = filled.Pixels.Shape();
    // Copied on this thread: what the texture keeps for its whole life is not to be allocated among the
    // decoding thread's short-lived pixels, where it would keep their memory from going back.
    const SolidCells& solid = filled.Ending->Solid;
    entry.Solid = solid;
    entry.FullSize = shape.FullSize;
    entry.FinestMip = shape.FirstLevel;
    entry.CoarsestMip = shape.FirstLevel + shape.Levels - 1;
    entry.Base = shape.Base;
    entry.Name = filled.Pixels.Take();
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    SetAnisotropy(settings);
    Hold(entry, BytesOfLevels(shape.Base, shape.Levels));
    const TextureRef source = entry.Source.lock();
    const HeldLevel sharpest =
        source ? HeldFor(*source, entry.FullSize) : HeldLevel{shape.FirstLevel, shape.Base};
    entry.SharpestMip = sharpest.Level;
    entry.SharpestSize = sharpest.Size;
    // Decoded for a larger target than this one, it gives up what this one does not show; decoded for a
    // smaller one, it draws from what it has until it is drawn finer.
    while (entry.FinestMip < entry.SharpestMip) DropFinestLevel(entry, settings);
    assert(KeepsItsLevels(entry));
}

TextureCache::Fill::Fill(Fill&& other) noexcept : mShape(other.mShape), mName(other.Take()) {}

TextureCache::Fill& TextureCache::Fill::operator=(Fill&& other) noexcept {
    if (this != &other) {
        glDeleteTextures(1, &mName);
        mShape = other.mShape;
        mName = other.Take();
    }
    return *this;
}

// One that was never taken is one whose decoding failed or was let go.
TextureCache::Fill::~Fill() {
    if (mName) glDeleteTextures(1, &mName);
}

bool TextureCache::Fill::Begin(const LevelShape& shape) {
    if (mName) glDeleteTextures(1, &mName);
    mShape = shape;
    mName = NewTexture();
    glTexStorage2D(GL_TEXTURE_2D, shape.Levels, GL_RGBA8, shape.Base.x, shape.Base.y);
    return true;
}

bool TextureCache::Fill::Put(LevelBand band) {
    glBindTexture(GL_TEXTURE_2D, mName);
    Write(Vec2i{0, band.FirstRow}, band.Rows, band.Level);
    return true;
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
    const HeldLevel held = HeldFor(texture);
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
