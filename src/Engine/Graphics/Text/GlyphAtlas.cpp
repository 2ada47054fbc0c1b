/*
 * Rounds a style, looks the glyph up by it and, when it is new, packs it into shelves on the
 * newest page and queues a job for its picture. The page and its texture's patch callback share
 * that job list, so the callback's index is the job's place in it. Dropping the oldest page also
 * drops its entries, so a later lookup places those glyphs anew.
 */
#include "Engine/Graphics/Text/GlyphAtlas.h"

namespace quintrel {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;
/// Clear pixels around a glyph's area, which filtering reads.
constexpr int kGutter = 1;

/// Styles closer than the eye can tell share one picture.
float ToQuarters(float pixels) {
    // In steps of a quarter pixel: 12.1 becomes 12 and 12.2 becomes 12.25.
    return std::round(pixels * 4) / 4;
}

Rect PaintedArea(const Glyph& glyph, const GlyphStyle& style) {
    constexpr float kSoftEdge = 0.5f;
    const Vec2 shift{style.Shift, 0}, drop{0, style.Drop};
    const Rect ink{glyph.Ink.Min * style.EmSize + shift, glyph.Ink.Max * style.EmSize + shift};
    const Rect area = ink.Union({ink.Min - drop, ink.Max - drop}).Grown(Vec2{style.Edge + kSoftEdge});
    // Whole pixels keep the pen on the page's pixel grid.
    return {glm::floor(area.Min), glm::ceil(area.Max)};
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas shared;
    return shared;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph, GlyphStyle style) {
    style = {ToQuarters(style.EmSize), ToQuarters(style.Shift), ToQuarters(style.Edge),
             ToQuarters(style.Drop)};
    const std::tuple key{glyph.Face, glyph.Index, style};
    if (const auto found = mEntries.find(key); found != mEntries.end()) return found->second;
    Entry entry = Add(glyph, style);
    if (entry.Page) mEntries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Glyph& glyph, const GlyphStyle& style) {
    const Rect area = PaintedArea(glyph, style);
    const Vec2i size = Vec2i(area.Size()) + 2 * kGutter;
    if (style.EmSize <= 0 || size.x > kPageSide || size.y > kPageSide) return {};

    auto corner = mPages.empty() ? std::nullopt : mPages.back().Reserve(size);
    if (!corner) {
        AddPage();
        // This cannot fail: the size fits a page, and a page's side is a multiple of the shelf
        // step.
        corner = mPages.back().Reserve(size);
    }
    const Page& page = mPages.back();
    // The area has y up and the picture y down: an area from (-2, -5) to (18, 25) gives size 22 by
    // 32 and pen (3, 26).
    page.Jobs->push_back({glyph, style, *corner, size, Vec2i(-area.Min.x, area.Max.y) + kGutter});
    page.Image->PatchCount = Count(*page.Jobs);

    const Vec2 topLeft = Vec2(*corner + kGutter) / Vec2{kPageSide};
    const Vec2 bottomRight = topLeft + area.Size() / Vec2{kPageSide};
    return {page.Image, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, area};
}

void GlyphAtlas::AddPage() {
    if (Count(mPages) == kMaxPages) {
        // Must come before the pop, since it compares with the front page's image.
        std::erase_if(mEntries,
                      [this](const auto& entry) { return entry.second.Page == mPages.front().Image; });
        mPages.pop_front();
    }
    const auto jobs = std::make_shared<std::vector<Job>>();
    const auto paint = [jobs](int index) {
        const Job& job = (*jobs)[index];
        return Texture::Patch{job.Corner, PaintGlyph(job.Shape, job.Style, job.Size, job.Pen)};
    };
    mPages.push_back({std::make_shared<Texture>(
                          Texture{.Size = Vec2i{kPageSide}, .LoadPatch = paint, .CoverageOnly = true}),
                      jobs});
}

std::optional<Vec2i> GlyphAtlas::Page::Reserve(Vec2i size) {
    // Rounded up to the step, so heights 33 to 40 share shelves of 40.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : Shelves) {
        if (shelf.Height != height || shelf.Used + size.x > kPageSide) continue;
        return Vec2i{std::exchange(shelf.Used, shelf.Used + size.x), shelf.Top};
    }
    const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
    if (top + height > kPageSide) return std::nullopt;
    Shelves.push_back({top, height, size.x});
    return Vec2i{0, top};
}

}  // namespace quintrel
