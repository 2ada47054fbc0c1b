// Which parts of a page let nothing through, so that what is drawn from them needs no blending.
#pragma once

#include "Engine/Graphics/Picture.h"

namespace quintrel {

/// The page in square cells, each solid when every pixel in it is opaque. It answers for a rectangle of
/// texels at a mip level, counting the texels that filtering at that level reads around it.
class SolidCells {
public:
    /// Texels of the full picture along a cell's side: small enough that a sliced picture's middle is
    /// found solid up to a few pixels from its edges, large enough that a page's cells take a few kilobytes.
    static constexpr int kCell = 8;

    /// None solid.
    SolidCells() = default;
    /// Every cell solid, as for a page with no pixel that lets anything through.
    static SolidCells Everywhere();
    /// Of premultiplied pixels that are that level of a picture of that full size.
    static SolidCells Of(const Picture& pixels, int level, Vec2i fullSize);

    /// Whether drawing that rectangle of the full picture's texels from that mip level reads opaque
    /// pixels alone.
    bool Covers(const Rect& texels, int mipLevel) const;

private:
    friend class SolidCellsFinder;

    bool mEverywhere = false;
    Vec2i mCells{0};
    std::vector<bool> mSolid;
};

/// Finds the cells of a level from its rows, one at a time from the top, as SolidCells::Of finds them.
class SolidCellsFinder {
public:
    /// Of a level of that size, of a picture of that full size.
    SolidCellsFinder(Vec2i size, int level, Vec2i fullSize);
    void Add(std::span<const std::uint8_t> row);
    SolidCells Take() { return std::move(mCells); }

private:
    SolidCells mCells;
    /// Texels of the level along a cell's side; none where a texel is larger than a cell.
    int mPerCell = 0;
    /// The cells that lie wholly within the level's texels.
    Vec2i mWhole{0};
    int mRow = 0;
};

}  // namespace quintrel
