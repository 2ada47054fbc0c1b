#include "Engine/Graphics/BatchPlan.h"

namespace quintrel {
namespace {

/// In pixels: less than any pixel's centre can tell.
constexpr float kTolerance = 0.25f;

std::span<const Quad> QuadsOf(const DrawList& frame, const DrawList::Item& item) {
    return std::span(frame.Quads()).subspan(item.FirstQuad, item.QuadCount);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min) && outer.Contains(inner.Max);
}

bool IsSolid(const Quad& quad) {
    return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.Tint.a == 0xFF; });
}

/// True for one upright quad, and for the rows of a sliced or tiled picture, that leave no pixel out.
bool Tile(std::span<const Quad> quads, const Rect& area) {
    Rect row{quads[0][3].Position, quads[0][0].Position};
    float covered = area.Min.y;
    for (const Quad& quad : quads) {
        const Rect cell{quad[3].Position, quad[1].Position};
        if (quad[0].Position != Vec2{cell.Min.x, cell.Max.y} ||
            quad[2].Position != Vec2{cell.Max.x, cell.Min.y}) {
            return false;
        }
        const bool continues = cell.Min.y == row.Min.y && cell.Max.y == row.Max.y &&
                               std::abs(cell.Min.x - row.Max.x) < kTolerance;
        row = continues ? row.Union(cell) : cell;
        const Rect reach = row.Grown(Vec2{kTolerance});
        if (reach.Min.x <= area.Min.x && reach.Max.x >= area.Max.x && reach.Min.y <= covered) {
            covered = std::max(covered, row.Max.y);
        }
    }
    return covered + kTolerance >= area.Max.y;
}

/// Texels to a pixel, along the more tightly packed of the quad's two sides.
float Density(const Quad& quad, Vec2 pageSize) {
    const auto along = [&](const Vertex& corner) {
        const float pixels = std::max(kTolerance, glm::distance(corner.Position, quad[0].Position));
        return glm::length((corner.Uv - quad[0].Uv) * pageSize) / pixels;
    };
    return std::max(along(quad[1]), along(quad[3]));
}

Color32 Premultiplied(Color32 color, Material look) {
    const auto scaled = [color](int channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b),
            look == Material::Additive ? std::uint8_t{0} : color.a};
}

}  // namespace

int BatchPlan::Backdrop(const DrawList& frame, std::span<const DrawList::Item> items,
                        const OpacityTest& isOpaque) {
    const Rect screen{Vec2{0}, frame.ScreenSize()};
    const auto fillsScreen = [&](const DrawList::Item& item) {
        const auto quads = QuadsOf(frame, item);
        return Encloses(item.Bounds.Grown(Vec2{kTolerance}), screen) && item.Look != Material::Additive &&
               std::ranges::all_of(quads, IsSolid) && Tile(quads, screen) &&
               (!item.Page || isOpaque(item.Page));
    };
    const auto backdrop = std::find_if(items.rbegin(), items.rend(), fillsScreen);
    return static_cast<int>(items.rend() - backdrop) - 1;
}

void BatchPlan::Build(const DrawList& frame, std::span<const DrawList::Item> items,
                      const OpacityTest& isOpaque) {
    const int backdrop = Backdrop(frame, items, isOpaque);
    mShowsBackground = backdrop < 0;

    Clear();
    if (!mShowsBackground) Place(frame, items[backdrop], false);
    for (const auto& item : items.subspan(backdrop + 1)) Place(frame, item, true);
    Gather(frame);
}

void BatchPlan::Clear() {
    mBatches.clear();
    mMembers.clear();
}

// An item joins the earliest batch of its kind that is not drawn before anything which it covers.
void BatchPlan::Place(const DrawList& frame, const DrawList::Item& item, bool blends) {
    const Rect screen{Vec2{0}, frame.ScreenSize()};
    int index = 0;
    for (const Member& member : mMembers) {
        if (member.Batch > index && member.Item->Bounds.Overlaps(item.Bounds)) index = member.Batch;
    }
    // What lies wholly inside its clip can do with any other that holds it.
    const bool cut = item.Clip != screen && !Encloses(item.Clip, item.Bounds.Grown(Vec2{kTolerance}));
    const Batch wanted{item.Page, MipLevelOf(frame, item), item.Look == Material::Grey, blends, item.Clip};
    const auto suits = [&](const Batch& batch) {
        return batch.Page == wanted.Page && batch.MipLevel == wanted.MipLevel && batch.Grey == wanted.Grey &&
               batch.Blends == wanted.Blends &&
               (cut ? batch.Clip == item.Clip : Encloses(batch.Clip, item.Bounds));
    };
    while (index < Count(mBatches) && !suits(mBatches[index])) ++index;
    if (index == Count(mBatches)) mBatches.push_back(wanted);
    mBatches[index].QuadCount += item.QuadCount;
    mMembers.push_back({&item, index});
}

// One level serves a whole item. Left to choose, GL would blur the squeezed slices of a picture and show
// seams beside them, and a software renderer would work the choice out for every pixel.
int BatchPlan::MipLevelOf(const DrawList& frame, const DrawList::Item& item) {
    if (!item.Page || !item.Page->Load) return 0;
    mDensities.clear();
    for (const Quad& quad : QuadsOf(frame, item)) mDensities.push_back(Density(quad, item.Page->Size));
    // The lower quartile is that of a sliced picture's corners, however its middle is stretched.
    const auto typical = mDensities.begin() + item.QuadCount / 4;
    std::ranges::nth_element(mDensities, typical);
    return std::min(item.Page->LevelAt(*typical), item.Fleeting ? 1 : Texture::kCoarsestMip);
}

void BatchPlan::Gather(const DrawList& frame) {
    int total = 0;
    for (Batch& batch : mBatches) {
        batch.FirstQuad = total;
        total += std::exchange(batch.QuadCount, 0);
    }
    mQuads.resize(total);
    for (const auto& [item, index] : mMembers) {
        Batch& batch = mBatches[index];
        for (Quad quad : QuadsOf(frame, *item)) {
            for (Vertex& vertex : quad) vertex.Tint = Premultiplied(vertex.Tint, item->Look);
            mQuads[batch.FirstQuad + batch.QuadCount++] = quad;
        }
    }
}

}  // namespace quintrel
