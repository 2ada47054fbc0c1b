// The GL side of textures: each is uploaded when it is first needed, and freed once its Texture has died.
#pragma once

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
    /// Has an uploaded texture drawn from the nearest level that it holds.
    void Bind(const Texture& texture, int mipLevel) const;
    void FreeDead();
    int Size() const { return Count(mEntries); }

private:
    void UploadWhole(const Texture& texture, Entry& entry, const RenderSettings& settings) const;

    std::unordered_map<const Texture*, Entry> mEntries;
    float mAnisotropy = 1;
};

}  // namespace quintrel
