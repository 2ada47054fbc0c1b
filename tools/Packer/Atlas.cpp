/*
 * Packs drawn sprites into page bitmaps and describes them in JSON. BuildAtlas sorts the sprites
 * by height, then fills one page at a time: it tries many page widths, keeps the tightest layout,
 * pastes the sprites and carries what did not fit to the next page. AtlasFiles gathers the
 * results, with the description first and the pages after it in order. BuildPicture skips the
 * layout and uses the sprite's own bitmap as the single page.
 */
#include "Packer/Atlas.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace quintrel {
namespace {

// Layout is in cells of one texel of the smallest mipmap. Each sprite has a ring of cells that repeat
// its edge, so that no level of filtering reaches a neighbour.
constexpr int kCell = 8;
constexpr int kPageCells = 2048 / kCell;
constexpr int kWidthStep = 4;

Vec2i CellsOf(const SvgSprite& sprite) {
    // Rounds up to whole cells, then adds the ring on both sides: 20 pixels take 3 cells, and 5
    // with the ring.
    return (sprite.Pixels.Size() + kCell - 1) / kCell + 2;
}

struct Placement {
    const SvgSprite* Sprite;
    // The top left cell of the ring, not of the sprite's own pixels.
    Vec2i Cell;
};

struct Layout {
    std::vector<Placement> Placed;
    std::vector<const SvgSprite*> LeftOver;
    Vec2i Cells{0};

    // Compared from left to right: fewest sprites left over, then least area, then the smaller sum
    // of sides, which prefers 8 by 8 to 16 by 4.
    auto Cost() const { return std::tuple(LeftOver.size(), Cells.x * Cells.y, Cells.x + Cells.y); }
};

/// Lets each sprite in turn settle as near to the top as the ones before it allow.
Layout Settle(const std::vector<const SvgSprite*>& sprites, int width) {
    Layout layout;
    // For each column of cells, the first row below everything placed so far. Gaps above that row
    // are not used again.
    std::vector<int> filled(width, 0);
    for (const SvgSprite* sprite : sprites) {
        const Vec2i cells = CellsOf(*sprite);
        // Starts below the page, so a sprite wider than `width`, for which the loop never runs,
        // ends up left over.
        Vec2i best{0, kPageCells};
        for (int x = 0; x + cells.x <= width; ++x) {
            // A sprite rests on the deepest column it spans: over depths 3, 5 and 2, one two cells
            // wide lands at row 5 from either start, and the strict comparison keeps the left one.
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + cells.x);
            if (y < best.y) best = {x, y};
        }
        if (best.y + cells.y > kPageCells) {
            layout.LeftOver.push_back(sprite);
            continue;
        }
        std::fill_n(filled.begin() + best.x, cells.x, best.y + cells.y);
        layout.Placed.push_back({sprite, best});
        layout.Cells = glm::max(layout.Cells, best + cells);
    }
    return layout;
}

Layout TightestLayout(const std::vector<const SvgSprite*>& sprites) {
    // At full width the first sprite always fits, given BuildAtlas's size check. Cost puts
    // leftovers first, so no narrower layout that wins leaves more behind, and each page takes at
    // least one sprite.
    Layout best = Settle(sprites, kPageCells);
    for (int width = kPageCells - kWidthStep; width > 0; width -= kWidthStep) {
        Layout layout = Settle(sprites, width);
        if (layout.Cost() < best.Cost()) best = std::move(layout);
    }
    return best;
}

/// Answers where the sprite's own top left pixel went.
Vec2i Paste(Bitmap& page, const Placement& placement) {
    const Bitmap& pixels = placement.Sprite->Pixels;
    const Vec2i origin = (placement.Cell + 1) * kCell;
    // For 20 pixels the end is 32, so x runs from -8 to 31, which is all 5 cells.
    const Vec2i end = (CellsOf(*placement.Sprite) - 1) * kCell;
    for (int y = -kCell; y < end.y; ++y) {
        for (int x = -kCell; x < end.x; ++x) {
            // Clamping repeats the nearest edge pixel throughout the ring and the rounded-up
            // remainder.
            page.At(origin + Vec2i(x, y)) = pixels.At(glm::clamp(Vec2i(x, y), Vec2i(0), pixels.Size() - 1));
        }
    }
    return origin;
}

class AtlasFiles {
public:
    // The description holds the first place from the start and gets its content in Finish.
    // WriteAtlas relies on this when it writes the list backwards.
    explicit AtlasFiles(const std::string& name) : mFiles{{name, {}}} {}

    /// The sprite lies on the page that is added next.
    void AddSprite(const std::string& name, const SvgSprite& sprite, Vec2i origin) {
        const Vec2i pixels = sprite.Pixels.Size();
        nlohmann::json& entry = mSprites[name];
        // The index that AddPage will give the next page, so a page's sprites have to be added
        // before the page itself.
        entry["page"] = mPages.size();
        entry["rect"] = {origin.x, origin.y, pixels.x, pixels.y};
        entry["size"] = {sprite.Size.x, sprite.Size.y};
        const Insets& border = sprite.Border;
        if (border != Insets{}) entry["border"] = {border.Left, border.Top, border.Right, border.Bottom};
        if (sprite.Drawn != 1) entry["drawn"] = sprite.Drawn;
    }

    Status AddPage(const Bitmap& page) {
        auto png = page.ToPng();
        if (!png) return Failure{png.Error()};
        // WriteAtlas builds the same pattern to find stale pages, so the two must change together.
        const std::string file = fmt::format("{}.{}.png", mFiles.front().Name, mPages.size());
        mPages.push_back({{"file", file}, {"size", {page.Size().x, page.Size().y}}});
        mFiles.push_back({file, std::move(*png)});
        return kDone;
    }

    // Moves the files out, so it can only be called on an object that is being given up.
    std::vector<PackedFile> Finish() && {
        const std::string text = nlohmann::json{{"pages", mPages}, {"sprites", mSprites}}.dump();
        mFiles.front().Content.assign(text.begin(), text.end());
        return std::move(mFiles);
    }

private:
    std::vector<PackedFile> mFiles;
    nlohmann::json mPages = nlohmann::json::array();
    nlohmann::json mSprites = nlohmann::json::object();
};

}  // namespace

Result<std::vector<PackedFile>> BuildAtlas(const std::string& name, const std::vector<SvgSprite>& sprites) {
    std::vector<const SvgSprite*> waiting;
    for (const SvgSprite& sprite : sprites) {
        const Vec2i cells = CellsOf(sprite);
        if (std::max(cells.x, cells.y) > kPageCells) {
            return Refuse(sprite.Source, 1, "too large for an atlas page: lower its data-scale");
        }
        waiting.push_back(&sprite);
    }
    // Tall sprites go first, and wide ones first among equal heights. The stable sort keeps the
    // given order for equal sizes, so the same input gives the same layout.
    std::ranges::stable_sort(waiting, std::greater{}, [](const SvgSprite* sprite) {
        return std::pair(CellsOf(*sprite).y, CellsOf(*sprite).x);
    });

    AtlasFiles files(name);
    while (!waiting.empty()) {
        const Layout layout = TightestLayout(waiting);
        Bitmap page(layout.Cells * kCell);
        for (const Placement& placed : layout.Placed) {
            files.AddSprite(placed.Sprite->Name, *placed.Sprite, Paste(page, placed));
        }
        if (const Status added = files.AddPage(page); !added) return Failure{added.Error()};
        // Settle leaves sprites over in the order it met them, so they are still sorted.
        waiting = layout.LeftOver;
    }
    return std::move(files).Finish();
}

Result<std::vector<PackedFile>> BuildPicture(const std::string& name, const SvgSprite& sprite) {
    AtlasFiles files(name);
    // There is no ring here: the sprite starts at the page's corner and fills it.
    files.AddSprite(name, sprite, {0, 0});
    if (const Status added = files.AddPage(sprite.Pixels); !added) return Failure{added.Error()};
    return std::move(files).Finish();
}

}  // namespace quintrel
