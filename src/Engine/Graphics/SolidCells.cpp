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
    SolidCells cells;
    if (pixels.Size.x <= 0 || pixels.Size.y <= 0) return cells;
    cells.mCells = (fullSize + (kCell - 1)) / kCell;
    cells.mSolid.assign(static_cast<std::size_t>(cells.mCells.x) * cells.mCells.y, true);
    // A texel of the level stands for a square of the full picture's, which may straddle cells.
    const int side = 1 << level;
    const std::uint8_t* pixel = pixels.Pixels.data();
    for (int y = 0; y < pixels.Size.y; ++y) {
        for (int x = 0; x < pixels.Size.x; ++x, pixel += Picture::kChannels) {
            if (pixel[kAlpha] != kOpaque) cells.Clear(Vec2i{x, y} * side, Vec2i{x + 1, y + 1} * side - 1);
        }
    }
    return cells;
}

void SolidCells::Clear(Vec2i first, Vec2i last) {
    const Vec2i from = first / kCell, to = glm::min(last / kCell, mCells - 1);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) mSolid[static_cast<std::size_t>(y) * mCells.x + x] = false;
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
