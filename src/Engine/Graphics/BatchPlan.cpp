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

Rect BoundsOf(std::span<const Vertex> corners, Vec2 Vertex::*field) {
    Rect bounds{corners[0].*field, corners[0].*field};
    for (const Vertex& corner : corners) bounds = bounds.Union(Rect{corner.*field, corner.*field});
    return bounds;
}

Rect BoundsOf(std::span<const Quad> quads, Vec2 Vertex::*field) {
    Rect bounds = BoundsOf(quads[0], field);
    for (const Quad& quad : quads) bounds = bounds.Union(BoundsOf(quad, field));
    return bounds;
}

Rect PlaceOf(std::span<const Quad> quads) {
    return BoundsOf(quads, &Vertex::Position);
}

float AreaOf(const Quad& quad) {
    const Vec2 across = quad[2].Position - quad[0].Position, along = quad[3].Position - quad[1].Position;
    return std::abs(across.x * along.y - across.y * along.x) / 2;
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

Rect BatchPlan::UvOf(std::span<const Quad> quads) {
    return BoundsOf(quads, &Vertex::Uv);
}

int BatchPlan::Backdrop(const DrawList& frame, std::span<const DrawList::Item> items,
                        const SolidTest& isSolid) {
    const Rect screen{Vec2{0}, frame.ScreenSize()};
    // At the coarsest level, which reads the most around each quad.
    const auto lets = [&](const DrawList::Item& item, const Quad& quad) {
        return item.Page && !isSolid(item.Page, BoundsOf(quad, &Vertex::Uv), Texture::kCoarsestMip);
    };
    const auto fillsScreen = [&](const DrawList::Item& item) {
        const auto quads = QuadsOf(frame, item);
        return Encloses(item.Bounds.Grown(Vec2{kTolerance}), screen) && item.Look != Material::Additive &&
               std::ranges::all_of(quads, IsSolid) && Tile(quads, screen) &&
               std::ranges::none_of(quads, [&](const Quad& quad) { return lets(item, quad); });
    };
    const auto backdrop = std::find_if(items.rbegin(), items.rend(), fillsScreen);
    return static_cast<int>(items.rend() - backdrop) - 1;
}

void BatchPlan::Build(const DrawList& frame, std::span<const DrawList::Item> items, const SolidTest& isSolid,
                      const LiftFinder& findLift) {
    const int backdrop = Backdrop(frame, items, isSolid);
    mShowsBackground = backdrop < 0;

    Clear();
    for (const auto& item : items.subspan(std::max(backdrop, 0))) Place(frame, item, isSolid, findLift);
    Gather(frame);
}

void BatchPlan::Clear() {
    mBatches.clear();
    mMembers.clear();
}

// Blending costs a software renderer twice what writing does, so the quads of an item that let nothing
// through, and overlap none of its others, are drawn without it: with a solid batch that can take them, or
// in one of their own where they cover enough to pay for the draw call.
void BatchPlan::Place(const DrawList& frame, const DrawList::Item& item, const SolidTest& isSolid,
                      const LiftFinder& findLift) {
    const float density = DensityOf(frame, item);
    const int mipLevel = MipLevelOf(item, density);
    const bool grey = item.Look == Material::Grey;
    // A piece is small, and drawn blended with the rest.
    const auto lift = findLift && item.Page && item.Page->Load && !item.Fleeting
                          ? findLift(item.Page, QuadsOf(frame, item), density)
                          : std::nullopt;
    if (lift) {
        const Member whole{item.Bounds, item.FirstQuad, item.QuadCount, item.Look, 0, lift};
        Join(frame, item, {&whole, 1}, {lift->Piece, mipLevel, grey, true, item.Clip}, false);
        return;
    }
    const Batch blended{item.Page, mipLevel, grey, true, item.Clip};
    const float solidArea = FindSolid(frame, item, mipLevel, isSolid);
    if (solidArea == 0) {
        const Member whole{item.Bounds, item.FirstQuad, item.QuadCount, item.Look};
        Join(frame, item, {&whole, 1}, blended, false);
        return;
    }

    const auto runsOf = [&](bool solid, std::vector<Member>& runs) {
        runs.clear();
        const auto quads = QuadsOf(frame, item);
        for (int first = 0; first < item.QuadCount;) {
            int count = 0;
            while (first + count < item.QuadCount && mSolid[first + count] == solid) ++count;
            if (count == 0) {
                ++first;
                continue;
            }
            // The rest are placed as the whole item would be, for the solid quads lie inside it.
            const Rect bounds =
                solid ? PlaceOf(quads.subspan(first, count)).Intersection(item.Bounds) : item.Bounds;
            runs.push_back({bounds, item.FirstQuad + first, count, item.Look});
            first += count;
        }
        return std::span<const Member>(runs);
    };
    const auto rest = runsOf(false, mRest), solid = runsOf(true, mSolidRuns);
    const int restBatch = rest.empty() ? -1 : Join(frame, item, rest, blended, false);
    Batch unblended = blended;
    unblended.Blends = false;
    const bool pays = solidArea >= kLeastSolidShare * frame.ScreenSize().x * frame.ScreenSize().y;
    if (Join(frame, item, solid, unblended, !pays) >= 0) return;
    if (restBatch < 0) {
        Join(frame, item, solid, blended, false);
        return;
    }
    for (const Member& run : solid) Add(run, restBatch);
}

float BatchPlan::FindSolid(const DrawList& frame, const DrawList::Item& item, int mipLevel,
                           const SolidTest& isSolid) {
    const auto quads = QuadsOf(frame, item);
    mSolid.assign(quads.size(), false);
    if (item.Look == Material::Additive) return 0;
    bool any = false;
    for (std::size_t quad = 0; quad < quads.size(); ++quad) {
        mSolid[quad] = IsSolid(quads[quad]) &&
                       (!item.Page || isSolid(item.Page, BoundsOf(quads[quad], &Vertex::Uv), mipLevel));
        any = any || mSolid[quad];
    }
    if (!any) return 0;
    // Drawn apart from the others, a solid quad must not cover any of them, whichever comes first.
    const auto overlapsOthers = [&](std::size_t quad) {
        const Rect place = PlaceOf(quads.subspan(quad, 1));
        for (std::size_t other = 0; other < quads.size(); ++other) {
            if (!mSolid[other] && PlaceOf(quads.subspan(other, 1)).Overlaps(place)) return true;
        }
        return false;
    };
    float area = 0;
    for (std::size_t quad = 0; quad < quads.size(); ++quad) {
        if (mSolid[quad] && overlapsOthers(quad)) mSolid[quad] = false;
        if (mSolid[quad]) area += AreaOf(quads[quad]);
    }
    return area;
}

void BatchPlan::Add(Member run, int batch) {
    mBatches[batch].QuadCount += run.QuadCount;
    run.Batch = batch;
    mMembers.push_back(run);
}

int BatchPlan::Join(const DrawList& frame, const DrawList::Item& item, std::span<const Member> runs,
                    const Batch& wanted, bool onlyJoins) {
    const Rect screen{Vec2{0}, frame.ScreenSize()};
    Rect bounds = runs[0].Bounds;
    for (const Member& run : runs) bounds = bounds.Union(run.Bounds);
    int index = 0;
    for (const Member& member : mMembers) {
        if (member.Batch > index && std::ranges::any_of(runs, [&](const Member& run) {
                return member.Bounds.Overlaps(run.Bounds);
            })) {
            index = member.Batch;
        }
    }
    // What lies wholly inside its clip can do with any other that holds it.
    const bool cut = item.Clip != screen && !Encloses(item.Clip, bounds.Grown(Vec2{kTolerance}));
    const auto suits = [&](const Batch& batch) {
        return batch.Page == wanted.Page && batch.MipLevel == wanted.MipLevel && batch.Grey == wanted.Grey &&
               batch.Blends == wanted.Blends &&
               (cut ? batch.Clip == item.Clip : Encloses(batch.Clip, bounds));
    };
    while (index < Count(mBatches) && !suits(mBatches[index])) ++index;
    if (index == Count(mBatches)) {
        if (onlyJoins) return -1;
        mBatches.push_back(wanted);
    }
    for (const Member& run : runs) Add(run, index);
    return index;
}

// One level serves a whole item. Left to choose, GL would blur the squeezed slices of a picture and show
// seams beside them, and a software renderer would work the choice out for every pixel.
float BatchPlan::DensityOf(const DrawList& frame, const DrawList::Item& item) {
    if (!item.Page || !item.Page->Load) return 0;
    mDensities.clear();
    for (const Quad& quad : QuadsOf(frame, item)) mDensities.push_back(Density(quad, item.Page->Size));
    // The lower quartile is that of a sliced picture's corners, however its middle is stretched.
    const auto typical = mDensities.begin() + item.QuadCount / 4;
    std::ranges::nth_element(mDensities, typical);
    return *typical;
}

int BatchPlan::MipLevelOf(const DrawList::Item& item, float texelsPerPixel) {
    if (!item.Page || !item.Page->Load) return 0;
    return std::min(item.Page->LevelAt(texelsPerPixel), item.Fleeting ? 1 : Texture::kCoarsestMip);
}

void BatchPlan::Gather(const DrawList& frame) {
    int total = 0;
    for (Batch& batch : mBatches) {
        batch.FirstQuad = total;
        total += std::exchange(batch.QuadCount, 0);
    }
    mQuads.resize(total);
    for (const Member& member : mMembers) {
        Batch& batch = mBatches[member.Batch];
        for (Quad quad : std::span(frame.Quads()).subspan(member.FirstQuad, member.QuadCount)) {
            for (Vertex& vertex : quad) vertex.Tint = Premultiplied(vertex.Tint, member.Look);
            if (member.Lifted) {
                for (Vertex& vertex : quad)
                    vertex.Uv = (vertex.Uv - member.Lifted->Corner) * member.Lifted->Scale;
            }
            mQuads[batch.FirstQuad + batch.QuadCount++] = quad;
        }
    }
}

}  // namespace quintrel
