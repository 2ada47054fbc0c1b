// Pictures in the interface.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"

namespace quintrel {

/// Draws its sprite over its node's rectangle, and nothing when it has none.
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        /// The borders keep their size, shrinking only in a rectangle too small for them.
        Sliced,
        /// Repeats at its native size from the lower left.
        Tiled,
    };

    /// A sprite with a border starts out sliced.
    explicit Image(Sprite sprite = {});

    Sprite Source;
    Type DrawType;
    /// A simple image keeps its shape, as large as fits.
    bool PreserveAspect = false;
    /// Draws a sliced image's borders larger or smaller.
    float BorderScale = 1;
    /// Off for a sliced frame whose middle is clear: it is left out, and fills no pixels.
    bool FillCentre = true;
    /// Light that the picture adds over its tint in the same pass, as an additive copy of it in this colour
    /// and at the tint's alpha would. The light's own alpha plays no part; tint and light together are
    /// held to white.
    Color Light = kClear;

    void SetNativeSize();
    Vec2 PreferredSize() override { return Source ? Source->Size : Vec2{0}; }
    void Draw(DrawList& list, const Surroundings& surroundings) override;

private:
    void AddSimple();
    void AddSliced();
    void AddTiled();

    std::vector<Quad> mQuads;
};

/// An image of a whole texture, such as a backdrop or a downloaded picture.
using RawImage = Image;

/// A rectangle of plain colour, such as the shade behind a dialog.
class ColorFill : public Graphic {
public:
    explicit ColorFill(Color color) { Tint = color; }

    /// Marks it as the shade beneath a dialog (DrawList::Brush::Shade).
    bool IsShade = false;

    Vec2 PreferredSize() override { return Vec2{0}; }
    void Draw(DrawList& list, const Surroundings& surroundings) override;
};

}  // namespace quintrel
