// Keeps track of the still screen beneath a dialog: what a frame draws up to a shade (DrawList::Brush::
// Shade), that shade included, while it stays the same from one frame to the next. The renderer draws it
// once into a texture, and then each frame draws that texture and what lies over it. It needs no GL.
#pragma once

#include "Engine/Graphics/DrawList.h"

namespace quintrel {

class StillScreen {
public:
    enum class Step {
        /// The frame has no shade: nothing need be kept.
        None,
        /// Nothing beneath a shade has stood still since the frame before: the whole frame is drawn.
        DrawAll,
        /// The items beneath are drawn into the texture, and the frame from there.
        Capture,
        /// The texture already shows the items beneath.
        Reuse,
    };

    struct Plan {
        Step How = Step::None;
        /// How many of the frame's first items the texture shows, for Capture and Reuse.
        int Items = 0;
    };

    /// Answers whether the pages that the items draw are as sharp as they will be, so that what is kept of
    /// them would not stay blurred.
    using SettledTest = std::function<bool(std::span<const DrawList::Item> items)>;

    /// For a frame drawn into a target of that size, whose items before `firstShown` are hidden by the one
    /// there. A still part is one that shows the same as the frame before's, whatever it hides.
    Plan Next(const DrawList& frame, int firstShown, Vec2i targetSize, const SettledTest& settled);
    /// The texture no longer shows what it did, as when it has been lost.
    void Forget() { mHeld = 0; }

private:
    DrawList mLast;
    int mLastFirstShown = 0;
    Vec2i mLastTarget{0};
    /// The items from the first shown on that the texture shows.
    int mHeld = 0;
};

}  // namespace quintrel
