#include "Engine/Graphics/TextureCache.h"

#include <GLES3/gl3.h>
// The extensions build on the header above.
#include <GLES2/gl2ext.h>

#include "Engine/Core/Log.h"

namespace quintrel {
namespace {

constexpr float kWantedAnisotropy = 4;
constexpr int kAlpha = Picture::kChannels - 1;
/// GL's own row alignment, which suits four channels of a byte.
constexpr int kRgbaAlignment = 4;

bool GlSays(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// Answers whether every pixel is opaque.
bool Premultiply(Picture& picture) {
    bool opaque = true;
    for (std::size_t at = 0; at < picture.Pixels.size(); at += Picture::kChannels) {
        std::uint8_t* pixel = &picture.Pixels[at];
        const int alpha = pixel[kAlpha];
        if (alpha == 0xFF) continue;
        opaque = false;
        for (int channel = 0; channel < kAlpha; ++channel)
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return opaque;
}

Picture Halved(const Picture& source) {
    Picture half{glm::max(source.Size / 2, 1)};
    half.Pixels.reserve(source.Pixels.size() / 4);
    const auto pixel = [&source](int x, int y) {
        const Vec2i at = glm::min(Vec2i{x, y}, source.Size - 1);
        return &source.Pixels[static_cast<std::size_t>(at.y * source.Size.x + at.x) * Picture::kChannels];
    };
    for (int y = 0; y < 2 * half.Size.y; y += 2) {
        for (int x = 0; x < 2 * half.Size.x; x += 2) {
            const std::uint8_t *a = pixel(x, y), *b = pixel(x + 1, y), *c = pixel(x, y + 1),
                               *d = pixel(x + 1, y + 1);
            for (int i = 0; i < Picture::kChannels; ++i)
                half.Pixels.push_back((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
    return half;
}

void Write(Vec2i corner, const Picture& picture) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.Size.x, picture.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.Pixels.data());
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
    Premultiply(patch.Pixels);
    Write(patch.Corner, patch.Pixels);
}

}  // namespace

TextureCache::TextureCache() {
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
        glDeleteTextures(1, &entry.Name);
        entry = {texture, NewTexture()};
        if (texture->Load) {
            UploadWhole(TakeDecoded(texture), entry, settings);
        } else if (texture->CoverageOnly) {
            StoreCoverage(texture->Size);
        } else {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture->Size.x, texture->Size.y);
        }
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

void TextureCache::Prefetch(const TextureRef& texture) {
    if (!texture || !texture->Load || IsUploaded(texture)) return;
    mToDecode.emplace_back(texture);
    StartNextDecoding();
}

void TextureCache::StartNextDecoding() {
    while (!mDecoding && !mToDecode.empty()) {
        const TextureRef texture = mToDecode.front().lock();
        mToDecode.pop_front();
        if (!texture || IsUploaded(texture)) continue;
        // The thread holds the texture only while it decodes, so that one which dies meanwhile is let go.
        auto pixels = std::async(std::launch::async, [weak = std::weak_ptr(texture)] {
            const TextureRef source = weak.lock();
            return source ? Decode(*source) : Decoded{Failure{"gone before it was decoded"}};
        });
        mDecoding = Decoding{texture, std::move(pixels)};
    }
}

void TextureCache::UploadOnePrefetched(const RenderSettings& settings) {
    if (!mDecoding || mDecoding->Pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    if (const TextureRef texture = mDecoding->Source.lock()) {
        Upload(texture, settings);
    } else {
        mDecoding.reset();
    }
    StartNextDecoding();
}

TextureCache::Decoded TextureCache::Decode(const Texture& texture) {
    Decoded decoded{texture.Load()};
    if (decoded.Pixels) decoded.Opaque = Premultiply(*decoded.Pixels);
    return decoded;
}

TextureCache::Decoded TextureCache::TakeDecoded(const TextureRef& texture) {
    if (!mDecoding || mDecoding->Source.lock() != texture) return Decode(*texture);
    Decoded decoded = mDecoding->Pixels.get();
    mDecoding.reset();
    StartNextDecoding();
    return decoded;
}

void TextureCache::UploadWhole(Decoded decoded, Entry& entry, const RenderSettings& settings) const {
    auto& picture = decoded.Pixels;
    if (!picture) {
        LogError("A texture cannot be loaded: {}", picture.Error());
        picture = Picture{Vec2i{1}, Bytes(Picture::kChannels)};
        decoded.Opaque = false;
    }
    entry.Opaque = decoded.Opaque;
    entry.CoarsestMip =
        std::min(std::ilogb(std::max(picture->Size.x, picture->Size.y)), Texture::kCoarsestMip);
    entry.FinestMip = std::clamp(settings.TextureMipLimit, 0, entry.CoarsestMip);
    for (int level = 0; level < entry.FinestMip; ++level) picture = Halved(*picture);

    if (settings.AnisotropicFiltering && mAnisotropy > 1) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, mAnisotropy);
    }
    const int levels = entry.CoarsestMip - entry.FinestMip + 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture->Size.x, picture->Size.y);
    Write(Vec2i{0}, *picture);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::Bind(const Texture& texture, int mipLevel) const {
    const Entry& entry = mEntries.at(&texture);
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL,
                    std::clamp(mipLevel, entry.FinestMip, entry.CoarsestMip) - entry.FinestMip);
}

void TextureCache::FreeDead() {
    if (mDecoding && mDecoding->Source.expired()) mDecoding.reset();
    StartNextDecoding();
    std::erase_if(mEntries, [](const auto& pair) {
        const Entry& entry = pair.second;
        if (!entry.Source.expired()) return false;
        glDeleteTextures(1, &entry.Name);
        return true;
    });
}

}  // namespace quintrel
