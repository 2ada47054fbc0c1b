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

// Each texel of the level stands for a square of the full picture's that lies in one cell, for a cell's side
// is a multiple of any level's texel that is decoded. Once a cell is found to let something through, the rest
// of its texels are not read.
SolidCells SolidCells::Of(const Picture& pixels, int level, Vec2i fullSize) {
    SolidCells cells;
    const int side = 1 << level;
    if (pixels.Size.x <= 0 || pixels.Size.y <= 0 || kCell % side != 0) return cells;
    const int perCell = kCell / side;
    cells.mCells = (fullSize + (kCell - 1)) / kCell;
    cells.mSolid.assign(static_cast<std::size_t>(cells.mCells.x) * cells.mCells.y, false);
    // A cell that reaches past the level's texels, as an odd last column may, is not known to be opaque.
    const Vec2i whole = glm::min(pixels.Size / perCell, cells.mCells);
    for (int y = 0; y < whole.y; ++y) {
        for (int x = 0; x < whole.x; ++x)
            cells.mSolid[static_cast<std::size_t>(y) * cells.mCells.x + x] = true;
    }
    for (int y = 0; y < whole.y * perCell; ++y) {
        const std::uint8_t* row =
            &pixels.Pixels[static_cast<std::size_t>(y) * pixels.Size.x * Picture::kChannels];
        for (int cell = 0; cell < whole.x; ++cell) {
            const auto solid =
                cells.mSolid.begin() + static_cast<std::ptrdiff_t>(y / perCell) * cells.mCells.x + cell;
            if (!*solid) continue;
            for (int x = cell * perCell; x < (cell + 1) * perCell; ++x) {
                if (row[x * Picture::kChannels + kAlpha] != kOpaque) {
                    *solid = false;
                    break;
                }
            }
        }
    }
    return cells;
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
