// The GL side of textures: each is uploaded when it is first needed, and freed once its Texture has died.
// A texture can be decoded ahead on a thread of its own, so that the frame which needs it only uploads.
#pragma once

#include <deque>
#include <future>
#include <optional>
#include <unordered_map>

#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/Texture.h"

namespace quintrel {

/// Its GL context must be current. What it still holds in the end goes with that context.
class TextureCache {
public:
    struct Entry {
        std::weak_ptr<const Texture> Source;
        unsigned Name = 0;
        bool Opaque = false;
        int PatchCount = 0;
        /// The mip levels that it holds, counted from the full picture.
        int FinestMip = 0, CoarsestMip = 0;
    };

    TextureCache();

    /// Brings the texture up to date. One that cannot be loaded is logged once, and draws nothing.
    const Entry& Upload(const TextureRef& texture, const RenderSettings& settings);
    /// Starts decoding a whole texture that has not been uploaded yet; Upload waits for what it finds.
    void Prefetch(const TextureRef& texture);
    /// Uploads one texture whose decoding has finished, so that the frame which first draws it need not.
    void UploadOnePrefetched(const RenderSettings& settings);
    /// Has an uploaded texture drawn from the nearest level that it holds.
    void Bind(const Texture& texture, int mipLevel) const;
    void FreeDead();
    int Size() const { return Count(mEntries); }

private:
    /// Pixels premultiplied, as decoding leaves them for the upload.
    struct Decoded {
        Result<Picture> Pixels;
        bool Opaque = false;
    };
    struct Decoding {
        std::weak_ptr<const Texture> Source;
        std::future<Decoded> Pixels;
    };

    static Decoded Decode(const Texture& texture);
    bool IsUploaded(const TextureRef& texture) const;
    void StartNextDecoding();
    /// The decoding that was started for it, or else its pixels decoded now.
    Decoded TakeDecoded(const TextureRef& texture);
    void UploadWhole(Decoded decoded, Entry& entry, const RenderSettings& settings) const;

    std::unordered_map<const Texture*, Entry> mEntries;
    std::deque<std::weak_ptr<const Texture>> mToDecode;
    /// One at a time, so that no more than one page's pixels wait beside what is uploaded.
    std::optional<Decoding> mDecoding;
    float mAnisotropy = 1;
};

}  // namespace quintrel
