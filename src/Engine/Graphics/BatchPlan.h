// Sorts a frame into as few draw calls as give the same picture. It needs no GL.
#pragma once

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

    /// Answers whether a texture has no pixel that lets anything through.
    using OpacityTest = std::function<bool(const TextureRef&)>;

    void Build(const DrawList& frame, const OpacityTest& isOpaque) { Build(frame, frame.Items(), isOpaque); }
    /// Of some of the frame's items alone, as if they were all that it held.
    void Build(const DrawList& frame, std::span<const DrawList::Item> items, const OpacityTest& isOpaque);
    /// The last of the items that is an opaque picture over the whole screen, which hides all before it;
    /// -1 when there is none.
    static int Backdrop(const DrawList& frame, std::span<const DrawList::Item> items,
                        const OpacityTest& isOpaque);
    /// Lets go of the batches, and so of their pages.
    void Clear();

    const std::vector<Batch>& Batches() const { return mBatches; }
    /// Colours are premultiplied. Additive ones have no alpha, so they share a batch with the others.
    const std::vector<Quad>& Quads() const { return mQuads; }
    /// False when an opaque picture fills the screen. What lies beneath that is left out.
    bool ShowsBackground() const { return mShowsBackground; }

private:
    struct Member {
        const DrawList::Item* Item;
        int Batch;
    };

    void Place(const DrawList& frame, const DrawList::Item& item, bool blends);
    int MipLevelOf(const DrawList& frame, const DrawList::Item& item);
    void Gather(const DrawList& frame);

    std::vector<Batch> mBatches;
    std::vector<Member> mMembers;
    std::vector<Quad> mQuads;
    std::vector<float> mDensities;
    bool mShowsBackground = true;
};

}  // namespace quintrel
