/*
 * Lays a sprite out as quads over the node's rectangle and submits them together on the sprite's
 * page. Draw empties the quad list, has one of three methods fill it according to the draw type,
 * then adds it with a single brush. Those methods rely on Draw having checked the sprite and its
 * size first.
 */
#include "Engine/Ui/Image.h"

namespace quintrel {
namespace {

/// The four cuts along one axis of a sliced image: where each lies, and its share of the sprite.
struct Cuts {
    std::array<float, 4> Place, Share;
};

Cuts Cut(float min, float max, float spriteSize, Vec2 borders, float borderScale) {
    const float both = borders.x + borders.y;
    // Borders too big for the span shrink together: two of 20 at scale 1 in a span of 30 are drawn
    // 15 wide, leaving no middle. Without borders the division is skipped.
    const Vec2 drawn = borders * (both > 0 ? std::min(borderScale, (max - min) / both) : 0);
    return {{min, min + drawn.x, max - drawn.y, max},
            {0, borders.x / spriteSize, 1 - borders.y / spriteSize, 1}};
}

Rect PartOf(const Rect& whole, Vec2 fromShare, Vec2 toShare) {
    return {glm::mix(whole.Min, whole.Max, fromShare), glm::mix(whole.Min, whole.Max, toShare)};
}

}  // namespace

// The draw type reads the member, as the parameter has been moved from by then; Source must
// therefore be declared before DrawType.
Image::Image(Sprite sprite)
    : Source(std::move(sprite)),
      DrawType(Source && Source->Border != Insets{} ? Type::Sliced : Type::Simple) {}

void Image::SetNativeSize() {
    if (Source) GetNode().SetSize(Source->Size);
}

void Image::Draw(DrawList& list, const Surroundings& surroundings) {
    if (!Source || Tint.a <= 0 || GetNode().LocalRect().Empty()) return;
    // The size is a divisor further down, and a minimum of 1 also keeps the tile count bounded by
    // the area.
    if (Source->Size.x < 1 || Source->Size.y < 1) return;
    mQuads.clear();
    switch (DrawType) {
        case Type::Simple: AddSimple(); break;
        case Type::Sliced: AddSliced(); break;
        case Type::Tiled: AddTiled(); break;
    }
    // In premultiplied colours an additive copy only adds to the colour, so one pass with the sum draws
    // the same as the picture and its light, at half the pixels.
    list.Add(Source->Page, mQuads, surroundings.Brush(Tint + Light.WithAlpha(0), Look));
}

void Image::AddSimple() {
    Rect area = GetNode().LocalRect();
    if (PreserveAspect) {
        const Vec2 room = area.Size() / Source->Size;
        // The smaller ratio wins: a 100 x 50 sprite in 200 x 200 becomes 200 x 100, centred.
        area = Rect::Around(area.Centre(), Source->Size * std::min(room.x, room.y));
    }
    mQuads.push_back(MakeQuad(area, Source->Uv));
}

void Image::AddSliced() {
    const Rect area = GetNode().LocalRect();
    const Insets& border = Source->Border;
    const Cuts x = Cut(area.Min.x, area.Max.x, Source->Size.x, {border.Left, border.Right}, BorderScale);
    const Cuts y = Cut(area.Min.y, area.Max.y, Source->Size.y, {border.Bottom, border.Top}, BorderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.Place[column], y.Place[row]}, {x.Place[column + 1], y.Place[row + 1]}};
            // A missing border leaves its row or column empty.
            if (cell.Empty() || (!FillCentre && row == 1 && column == 1)) continue;
            mQuads.push_back(MakeQuad(cell, PartOf(Source->Uv, {x.Share[column], y.Share[row]},
                                                   {x.Share[column + 1], y.Share[row + 1]})));
        }
    }
}

void Image::AddTiled() {
    const Rect area = GetNode().LocalRect();
    // Rounds up so that the last tile is cut, not left out: 250 units with a 100 unit sprite make
    // three tiles, the third showing half the sprite.
    const Vec2i tiles = glm::ceil(area.Size() / Source->Size);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec2 corner = area.Min + Vec2(column, row) * Source->Size;
            const Rect cell = area.Intersection({corner, corner + Source->Size});
            mQuads.push_back(MakeQuad(cell, PartOf(Source->Uv, Vec2{0}, cell.Size() / Source->Size)));
        }
    }
}

void ColorFill::Draw(DrawList& list, const Surroundings& surroundings) {
    const Quad quad = MakeQuad(GetNode().LocalRect(), {});
    DrawList::Brush brush = surroundings.Brush(Tint, Look);
    brush.Shade = IsShade;
    // No page is given, so the colour comes from the brush alone.
    list.Add(nullptr, {&quad, 1}, brush);
}

}  // namespace quintrel
