// Sorts a frame into as few draw calls as give the same picture. It needs no GL.
#pragma once

#include <optional>

#include "Engine/Graphics/DrawList.h"

namespace quintrel {

class BatchPlan {
public:
    struct Batch {
        /// Null draws plain colour.
        TextureRef Page;
        int MipLevel = 0;
        bool Grey = false;
        bool Blends = true;
        Rect Clip;
        int FirstQuad = 0;
        int QuadCount = 0;
    };

    /// Answers whether drawing that part of a page (texture coordinates) from that mip level reads only
    /// pixels that let nothing through.
    using SolidTest = std::function<bool(const TextureRef& page, const Rect& uv, int mipLevel)>;

    /// A piece of a page that is drawn in its stead: a point of the page at `uv` is at (uv - Corner) * Scale
    /// on the piece.
    struct Lift {
        TextureRef Piece;
        Vec2 Corner{0};
        Vec2 Scale{1};
    };
    /// Answers the piece, if there is one, that draws those quads of a page, which are drawn at that many
    /// of its full picture's texels to a pixel.
    using LiftFinder = std::function<std::optional<Lift>(const TextureRef& page, std::span<const Quad> quads,
                                                         float texelsPerPixel)>;
    /// What the quads read of their page, in texture coordinates.
    static Rect UvOf(std::span<const Quad> quads);

    /// A solid run of quads that no solid batch can take has a draw call of its own, without blending,
    /// only if it covers this much of the screen; a smaller one is cheaper blended with the others.
    static constexpr float kLeastSolidShare = 1.0f / 64;

    void Build(const DrawList& frame, const SolidTest& isSolid) { Build(frame, frame.Items(), isSolid); }
    /// Of some of the frame's items alone, as if they were all that it held. An item that `findLift` has a
    /// piece for is drawn from that piece.
    void Build(const DrawList& frame, std::span<const DrawList::Item> items, const SolidTest& isSolid,
               const LiftFinder& findLift = {});
    /// The last of the items that is an opaque picture over the whole screen, which hides all before it;
    /// -1 when there is none.
    static int Backdrop(const DrawList& frame, std::span<const DrawList::Item> items,
                        const SolidTest& isSolid);
    /// Lets go of the batches, and so of their pages.
    void Clear();

    const std::vector<Batch>& Batches() const { return mBatches; }
    /// Colours are premultiplied. Additive ones have no alpha, so they share a batch with the others.
    const std::vector<Quad>& Quads() const { return mQuads; }
    /// False when an opaque picture fills the screen. What lies beneath that is left out.
    bool ShowsBackground() const { return mShowsBackground; }

private:
    /// Some of an item's quads, in a batch.
    struct Member {
        Rect Bounds;
        int FirstQuad = 0;
        int QuadCount = 0;
        Material Look = Material::Normal;
        int Batch = 0;
        /// Of a member drawn from a piece of its page.
        std::optional<Lift> Lifted;
    };

    /// Places the item's quads, those that let nothing through apart from the others where that pays.
    void Place(const DrawList& frame, const DrawList::Item& item, const SolidTest& isSolid,
               const LiftFinder& findLift);
    /// Puts runs of an item's quads in the earliest batch of that kind that is not drawn before anything
    /// which they cover, and answers which. One that would need a batch of its own is refused, with -1,
    /// when `onlyJoins` is set.
    int Join(const DrawList& frame, const DrawList::Item& item, std::span<const Member> runs,
             const Batch& wanted, bool onlyJoins);
    void Add(Member run, int batch);
    /// Marks which of the item's quads are to be drawn without blending, and answers what they cover.
    float FindSolid(const DrawList& frame, const DrawList::Item& item, int mipLevel,
                    const SolidTest& isSolid);
    /// The full picture's texels to a pixel at which the item draws its page.
    float DensityOf(const DrawList& frame, const DrawList::Item& item);
    static int MipLevelOf(const DrawList::Item& item, float texelsPerPixel);
    void Gather(const DrawList& frame);

    std::vector<Batch> mBatches;
    std::vector<Member> mMembers;
    std::vector<Quad> mQuads;
    std::vector<float> mDensities;
    /// Of the item being placed: for each of its quads, and its runs of quads of either kind.
    std::vector<bool> mSolid;
    std::vector<Member> mRest, mSolidRuns;
    bool mShowsBackground = true;
};

}  // namespace quintrel
