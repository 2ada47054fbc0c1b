// Pieces of pages that a draw shows much larger than their page is held, such as a new skin's card, which is
// shown twice as large as in the shop. Each is a small texture of its own, cut from the full picture, so that
// it is drawn as sharp as the window can show without its whole page being held finer. A page drawn larger
// in many places at once, such as a list of its pictures, is a page that the window needs finer: it is not
// cut into pieces.
#pragma once

#include <map>

#include "Engine/Graphics/BatchPlan.h"
#include "Engine/Graphics/TextureCache.h"

namespace quintrel {

class PageLifts {
public:
    /// The most texels that one piece may have: a sprite, not a page.
    static constexpr int kMostTexels = 512 * 512;
    /// The most that all pieces may hold at once: 4 MB, and a third more for their coarser levels.
    static constexpr int kMostTexelsInAll = 4 * kMostTexels;
    /// A page of which a frame asks for more pieces than this, or for pieces of more than this share of it,
    /// is drawn as it is held: it is a list of its pictures, which the window needs finer as a whole.
    static constexpr int kMostPiecesOfAPage = 4;
    static constexpr float kMostShareOfAPage = 0.25f;
    /// Frames running that a page must be asked for within those bounds before it is cut into pieces, so
    /// that a list which comes into view a few pictures at a time is not.
    static constexpr int kSteadyFrames = 15;
    /// Texels kept around a piece, so that filtering at its edge reads what the page has there: the packer
    /// leaves a ring of a sprite's edge as wide around each sprite.
    static constexpr int kMargin = 8;

    /// The piece of the page that holds that part of it (texture coordinates), once it is uploaded; until
    /// then none, and it is asked for. None for a part too large to be a piece, or beyond the bounds above.
    std::optional<BatchPlan::Lift> Find(const TextureRef& page, const Rect& uv, TextureCache& textures,
                                        const RenderSettings& settings);
    /// Whether the last frame drew every piece that it will: none is still being decoded, and no page that
    /// it asked pieces of is waiting to be steady.
    bool Settled(const TextureCache& textures) const;
    /// Lets go of the pieces that have not been asked for in TextureCache::kIdleFrames frames, and of those
    /// whose page has died, and counts the frame.
    void NextFrame();
    int Size() const { return Count(mLifts); }

private:
    /// A piece's corner and size on its page, in texels.
    using Place = std::array<int, 4>;
    struct Key {
        const Texture* Page;
        Place Texels;
        auto operator<=>(const Key&) const = default;
    };
    struct Piece {
        std::weak_ptr<const Texture> Page;
        TextureRef Cut;
        int LastAsked = 0;
        /// Its pixels could not be read: its page is drawn instead.
        bool Failed = false;
    };

    /// Whether a new piece of that many texels would stay within what all pieces may have.
    bool HasRoomFor(std::int64_t texels) const;

    std::map<Key, Piece> mLifts;
    /// Pages are known by their address while they live, and a page can die between two frames.
    struct Asked {
        std::weak_ptr<const Texture> Page;
        double PageTexels = 0;
        int Pieces = 0;
        std::int64_t Texels = 0;
    };
    struct Streak {
        std::weak_ptr<const Texture> Page;
        int Frames = 0;
    };
    /// Whether what a frame asks of its page is within the bounds above.
    static bool IsFew(const Asked& asked);
    /// For how many frames running that page has been asked for within the bounds, before this one.
    int SteadyFrames(const TextureRef& page) const;

    /// What each page was asked for in this frame, and for how many frames running it has been asked for
    /// within the bounds.
    std::map<const Texture*, Asked> mAsked;
    std::map<const Texture*, Streak> mSteady;
    int mFrame = 0;
};

}  // namespace quintrel
