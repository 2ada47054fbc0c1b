// Sprites by name, on one or more texture pages. docs/art.md describes the packed form.
#pragma once

#include <map>

#include "Engine/Graphics/Sprite.h"

namespace quintrel {

class Atlas {
public:
    /// Of a sprite's native size, and so of its borders, in interface units: the longest side of a page,
    /// drawn at a sixteenth of a pixel to the unit. Ours have up to 2400.
    static constexpr float kMaxSpriteSide = 16.0f * Picture::kMaxSide;
    /// The most times its size at which a sprite may say that it is drawn ("drawn"), so that its page is
    /// never held at more than that many times its own texels to a unit.
    static constexpr float kMostDrawn = 4;

    /// Answers a page's PNG by its file name. It is kept, and called when the page is first drawn.
    using PageReader = std::function<Result<Bytes>(const std::string& file)>;

    /// Every number of a sprite is held to its page or to kMaxSpriteSide: one beyond is an error that
    /// names the sprite, so that nothing is drawn from outside its page.
    static Result<Atlas> Parse(std::string_view index, const PageReader& readPage);

    /// Null when there is no sprite of that name.
    Sprite Find(std::string_view name) const;
    /// The only sprite of a packed single picture; null for an empty atlas.
    Sprite First() const { return mSprites.empty() ? nullptr : mSprites.begin()->second; }
    const std::vector<TextureRef>& Pages() const { return mPages; }
    /// By name.
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return mSprites; }

private:
    std::vector<TextureRef> mPages;
    std::map<std::string, Sprite, std::less<>> mSprites;
};

}  // namespace quintrel
