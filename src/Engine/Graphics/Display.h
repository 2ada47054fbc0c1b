// Where frames go. The application needs none; the window is one.
#pragma once

#include "Engine/Graphics/DrawList.h"

namespace quintrel {

class Display {
public:
    /// The longest that a scene or a screen waits for the pages that it prepared before it opens. A machine
    /// too slow to decode them in this time opens it all the same, and its first frame decodes what is left.
    static constexpr float kLongestWaitForPages = 0.5f;

    virtual ~Display() = default;

    /// Shows the frame, unless it equals the one already on show.
    virtual void Present(const DrawList& frame) = 0;
    /// Draws the frame at its own size and reads it back.
    virtual Picture Capture(const DrawList& frame) = 0;
    /// Loads a texture ahead of its first use, in the background, so that the frame which needs it is
    /// not late.
    virtual void Prepare(const TextureRef& texture) = 0;
    /// Whether a prepared texture is ready to draw. A display that prepares nothing ahead always is.
    virtual bool IsPrepared(const TextureRef& /*texture*/) const { return true; }
};

}  // namespace quintrel
