// Draws frames with OpenGL ES 3.
#pragma once

#include "Engine/Graphics/BatchPlan.h"
#include "Engine/Graphics/TextureCache.h"

namespace quintrel {

/// Its GL context must be current whenever it is used. Its GL objects go with that context.
class Renderer {
public:
    static Result<std::unique_ptr<Renderer>> Create();

    /// Fills a target of that size, stretching a frame that was built for another.
    void Draw(const DrawList& frame, Vec2i targetSize, const RenderSettings& settings);
    /// Draws into a target of the frame's own size, and reads that back.
    Picture Capture(const DrawList& frame, const RenderSettings& settings);

    TextureCache& Textures() { return mTextures; }
    const TextureCache& Textures() const { return mTextures; }
    /// Of the frame that was drawn last.
    int DrawCalls() const { return Count(mPlan.Batches()); }

private:
    struct Program {
        unsigned Name = 0;
        int PixelSize = 0;
    };

    Renderer();
    void UploadQuads();
    void DrawBatch(const BatchPlan::Batch& batch, Vec2 frameSize, Vec2 stretch);

    /// By whether they are textured, then by whether they are grey.
    std::array<std::array<Program, 2>, 2> mPrograms;
    TextureCache mTextures;
    BatchPlan mPlan;
    int mIndexedQuads = 0;
};

}  // namespace quintrel
