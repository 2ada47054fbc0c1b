// Gives every glyph, in every style that is asked for, a place on a texture page. Nothing is painted
// until a display draws the page, so text costs little where there is no window.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "Engine/Graphics/Text/Typesetter.h"
#include "Engine/Graphics/Texture.h"

namespace quintrel {

class GlyphAtlas {
public:
    /// Beyond this many pages the oldest is let go. Hold pages weakly, and ask again when one has gone.
    static constexpr int kMaxPages = 4;
    /// The largest em size and edge, in pixels, that may be asked for.
    static constexpr float kMaxEmSize = 256;

    struct Entry {
        /// Null for a glyph too large for any page.
        TextureRef Page;
        Rect Uv;
        /// In whole pixels from the pen, y up.
        Rect Area;
    };

    /// The one atlas of the process.
    static GlyphAtlas& Shared();

    Entry Find(const Glyph& glyph, GlyphStyle style);

private:
    struct Job {
        Glyph Shape;
        GlyphStyle Style;
        Vec2i Corner, Size, Pen;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int Top, Height, Used;
    };

    struct Page {
        std::shared_ptr<Texture> Image;
        std::shared_ptr<std::vector<Job>> Jobs;
        std::vector<Shelf> Shelves;

        std::optional<Vec2i> Reserve(Vec2i size);
    };

    Entry Add(const Glyph& glyph, const GlyphStyle& style);
    void AddPage();

    std::deque<Page> mPages;
    std::map<std::tuple<Font*, unsigned, GlyphStyle>, Entry> mEntries;
};

}  // namespace quintrel
