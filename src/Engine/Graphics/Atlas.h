// Sprites by name, on one or more texture pages. docs/art.md describes the packed form.
#pragma once

#include <map>

#include "Engine/Graphics/Sprite.h"

namespace quintrel {

class Atlas {
public:
    /// Answers a page's PNG by its file name. It is kept, and called when the page is first drawn.
    using PageReader = std::function<Result<Bytes>(const std::string& file)>;

    static Result<Atlas> Parse(std::string_view index, const PageReader& readPage);

    /// Null when there is no sprite of that name.
    Sprite Find(std::string_view name) const;
    /// The only sprite of a packed single picture; null for an empty atlas.
    Sprite First() const { return mSprites.empty() ? nullptr : mSprites.begin()->second; }
    const std::vector<TextureRef>& Pages() const { return mPages; }

private:
    std::vector<TextureRef> mPages;
    std::map<std::string, Sprite, std::less<>> mSprites;
};

}  // namespace quintrel
