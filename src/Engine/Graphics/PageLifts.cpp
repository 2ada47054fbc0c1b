#include "Engine/Graphics/PageLifts.h"

namespace quintrel {
namespace {

/// The piece of the page from that corner, read from its PNG a row at a time where it can be, so that the
/// whole picture is never held.
TextureRef CutFrom(const TextureRef& page, Vec2i corner, Vec2i size) {
    auto load = [page = std::weak_ptr(page), corner, size]() -> Result<Picture> {
        const TextureRef source = page.lock();
        if (!source) return Fail("its page is gone");
        const std::size_t stride = std::size_t{static_cast<unsigned>(size.x)} * Picture::kChannels;
        Picture piece{size, Bytes(stride * static_cast<std::size_t>(size.y))};
        Vec2i read{0};
        int y = 0;
        // Rows of a page of another size than it says are not cut, for the piece may not lie on them.
        const auto keep = [&](std::span<const std::uint8_t> row) {
            const int at = y++ - corner.y;
            if (at < 0 || at >= size.y || read != source->Size) return;
            std::ranges::copy(
                row.subspan(std::size_t{static_cast<unsigned>(corner.x)} * Picture::kChannels, stride),
                piece.Pixels.begin() + static_cast<std::ptrdiff_t>(stride) * at);
        };
        const Status status = ReadRows(
            *source, [&](Vec2i whole) { read = whole; }, keep);
        if (!status) return Failure{status.Error()};
        // The piece was placed on the page that the texture says it has.
        if (read != source->Size)
            return Fail("its page is {} x {}, not {} x {}", read.x, read.y, source->Size.x, source->Size.y);
        return piece;
    };
    return std::make_shared<Texture>(Texture{.Size = size, .Load = std::move(load)});
}

}  // namespace

std::optional<BatchPlan::Lift> PageLifts::Find(const TextureRef& page, const Rect& uv, TextureCache& textures,
                                               const RenderSettings& settings) {
    const Vec2 pageSize(page->Size);
    const Vec2i corner = glm::clamp(Vec2i(glm::floor(uv.Min * pageSize)) - kMargin, Vec2i{0}, page->Size);
    const Vec2i end = glm::clamp(Vec2i(glm::ceil(uv.Max * pageSize)) + kMargin, Vec2i{0}, page->Size);
    const Vec2i size = end - corner;
    const std::int64_t texels = std::int64_t{size.x} * size.y;
    if (size.x <= 0 || size.y <= 0 || texels > kMostTexels) return std::nullopt;
    // Decided by what the frames before asked of the page, as a whole, so that the pieces that a frame
    // shows of a page are lifted alike.
    Asked& asked = mAsked[page.get()];
    if (asked.Page.lock() != page) asked = {page, static_cast<double>(page->Size.x) * page->Size.y};
    ++asked.Pieces;
    asked.Texels += texels;
    if (SteadyFrames(page) < kSteadyFrames) return std::nullopt;

    const Key key{page.get(), {corner.x, corner.y, size.x, size.y}};
    auto at = mLifts.find(key);
    // A new page may stand at the address of one that has died.
    if (at != mLifts.end() && at->second.Page.lock() != page) {
        mLifts.erase(at);
        at = mLifts.end();
    }
    if (at == mLifts.end()) {
        if (!HasRoomFor(texels)) return std::nullopt;
        at = mLifts.emplace(key, Piece{page, CutFrom(page, corner, size)}).first;
        textures.Prefetch(at->second.Cut, settings);
    }
    Piece& piece = at->second;
    piece.LastAsked = mFrame;
    if (piece.Failed || !textures.IsPrepared(piece.Cut)) return std::nullopt;
    // One that could not be cut draws its page as before.
    if (textures.Upload(piece.Cut, settings).FullSize != size) {
        piece.Failed = true;
        return std::nullopt;
    }
    return BatchPlan::Lift{piece.Cut, Vec2(corner) / pageSize, pageSize / Vec2(size)};
}

bool PageLifts::HasRoomFor(std::int64_t texels) const {
    for (const auto& [key, piece] : mLifts) texels += std::int64_t{key.Texels[2]} * key.Texels[3];
    return texels <= kMostTexelsInAll;
}

bool PageLifts::IsFew(const Asked& asked) {
    return asked.Pieces <= kMostPiecesOfAPage &&
           static_cast<double>(asked.Texels) <= kMostShareOfAPage * asked.PageTexels;
}

int PageLifts::SteadyFrames(const TextureRef& page) const {
    const auto steady = mSteady.find(page.get());
    return steady != mSteady.end() && steady->second.Page.lock() == page ? steady->second.Frames : 0;
}

bool PageLifts::Settled(const TextureCache& textures) const {
    for (const auto& [address, asked] : mAsked) {
        const TextureRef page = asked.Page.lock();
        if (page && IsFew(asked) && SteadyFrames(page) < kSteadyFrames) return false;
    }
    return std::ranges::none_of(mLifts, [&](const auto& lift) {
        const Piece& piece = lift.second;
        return !piece.Failed && piece.LastAsked == mFrame && !textures.IsPrepared(piece.Cut);
    });
}

void PageLifts::NextFrame() {
    ++mFrame;
    std::map<const Texture*, Streak> steady;
    for (const auto& [address, asked] : mAsked) {
        const TextureRef page = asked.Page.lock();
        if (page && IsFew(asked)) steady[address] = {page, SteadyFrames(page) + 1};
    }
    // A page asked for beyond the bounds, as a list comes into view, lets go of its pieces at once.
    std::erase_if(mLifts, [&](const auto& lift) {
        const bool crowded = mAsked.contains(lift.first.Page) && !steady.contains(lift.first.Page);
        return crowded || lift.second.Page.expired() ||
               mFrame - lift.second.LastAsked > TextureCache::kIdleFrames;
    });
    mSteady = std::move(steady);
    mAsked.clear();
}

}  // namespace quintrel
