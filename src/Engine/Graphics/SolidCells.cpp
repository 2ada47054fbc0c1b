#include "Engine/Graphics/SolidCells.h"

namespace quintrel {
namespace {

constexpr int kAlpha = Picture::kChannels - 1;
constexpr std::uint8_t kOpaque = 0xFF;

}  // namespace

SolidCells SolidCells::Everywhere() {
    SolidCells cells;
    cells.mEverywhere = true;
    return cells;
}

SolidCells SolidCells::Of(const Picture& pixels, int level, Vec2i fullSize) {
    SolidCellsFinder finder(pixels.Size, level, fullSize);
    const std::size_t stride = static_cast<std::size_t>(std::max(pixels.Size.x, 0)) * Picture::kChannels;
    for (int y = 0; y < pixels.Size.y; ++y) finder.Add(std::span(pixels.Pixels).subspan(y * stride, stride));
    return finder.Take();
}

// Each texel of the level stands for a square of the full picture's that lies in one cell, for a cell's side
// is a multiple of any level's texel that is decoded.
SolidCellsFinder::SolidCellsFinder(Vec2i size, int level, Vec2i fullSize) {
    const int side = 1 << level;
    if (size.x <= 0 || size.y <= 0 || SolidCells::kCell % side != 0) return;
    mPerCell = SolidCells::kCell / side;
    mCells.mCells = (fullSize + (SolidCells::kCell - 1)) / SolidCells::kCell;
    mCells.mSolid.assign(static_cast<std::size_t>(mCells.mCells.x) * mCells.mCells.y, false);
    // A cell that reaches past the level's texels, as an odd last column may, is not known to be opaque.
    mWhole = glm::min(size / mPerCell, mCells.mCells);
    for (int y = 0; y < mWhole.y; ++y) {
        for (int x = 0; x < mWhole.x; ++x)
            mCells.mSolid[static_cast<std::size_t>(y) * mCells.mCells.x + x] = true;
    }
}

// Once a cell is found to let something through, the rest of its texels are not read.
void SolidCellsFinder::Add(std::span<const std::uint8_t> row) {
    const int y = mRow++;
    if (mPerCell == 0 || y >= mWhole.y * mPerCell) return;
    for (int cell = 0; cell < mWhole.x; ++cell) {
        const auto solid =
            mCells.mSolid.begin() + static_cast<std::ptrdiff_t>(y / mPerCell) * mCells.mCells.x + cell;
        if (!*solid) continue;
        for (int x = cell * mPerCell; x < (cell + 1) * mPerCell; ++x) {
            if (row[x * Picture::kChannels + kAlpha] != kOpaque) {
                *solid = false;
                break;
            }
        }
    }
}

bool SolidCells::Covers(const Rect& texels, int mipLevel) const {
    if (mEverywhere) return true;
    if (mSolid.empty()) return false;
    // Filtering reads a texel of the level to each side, and each of those stands for a square of the
    // full picture's.
    const float reach = static_cast<float>(2 << std::max(mipLevel, 0));
    const Vec2i first = glm::max(Vec2i(glm::floor((texels.Min - reach) / float{kCell})), Vec2i{0});
    const Vec2i last = glm::min(Vec2i(glm::floor((texels.Max + reach) / float{kCell})), mCells - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!mSolid[static_cast<std::size_t>(y) * mCells.x + x]) return false;
        }
    }
    return first.x <= last.x && first.y <= last.y;
}

}  // namespace quintrel
