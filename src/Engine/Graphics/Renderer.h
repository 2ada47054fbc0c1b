// Draws frames with OpenGL ES 3.
#pragma once

#include "Engine/Graphics/BatchPlan.h"
#include "Engine/Graphics/PageLifts.h"
#include "Engine/Graphics/StillScreen.h"
#include "Engine/Graphics/TextureCache.h"

namespace quintrel {

/// Its GL context must be current whenever it is used. Its GL objects go with that context.
/// The still screen beneath a dialog is drawn once into a texture of the target's size (StillScreen),
/// which each frame then copies in place of drawing it again.
class Renderer {
public:
    static Result<std::unique_ptr<Renderer>> Create();

    /// Fills a target of that size, stretching a frame that was built for another.
    void Draw(const DrawList& frame, Vec2i targetSize, const RenderSettings& settings);
    /// Draws into a target of the frame's own size, and reads that back.
    Picture Capture(const DrawList& frame, const RenderSettings& settings);

    TextureCache& Textures() { return mTextures; }
    const TextureCache& Textures() const { return mTextures; }
    /// Of the frame that was drawn last, the copy of the still screen included.
    int DrawCalls() const { return Count(mPlan.Batches()) + (mStillShown ? 1 : 0); }
    /// How many pieces of pages are held to be drawn in their stead (PageLifts).
    int LiftedPieces() const { return mLifts.Size(); }
    /// Whether the last frame drew every piece of a page that it will (PageLifts::Settled).
    bool PiecesSettled() const { return mLifts.Settled(mTextures); }
    /// How many times a still screen has been drawn into its texture.
    std::int64_t StillScreensKept() const { return mStillScreensKept; }
    /// Whether a texture is held for the still screen: only while a frame draws a shade.
    bool HoldsStillScreen() const { return mStillTarget.Texture != 0; }

private:
    struct Program {
        unsigned Name = 0;
        int PixelSize = 0;
    };

    /// The texture that the still screen is drawn into, and the framebuffer that draws into it.
    struct Target {
        unsigned Texture = 0;
        unsigned Framebuffer = 0;
        Vec2i Size{0};
    };

    Renderer();
    void Plan(const DrawList& frame, std::span<const DrawList::Item> items, const RenderSettings& settings);
    /// Asks the pages, uploading them where they are not yet.
    BatchPlan::SolidTest SolidTest(const RenderSettings& settings);
    /// A piece for a part of a page that is drawn much larger than the page is held, where the full picture
    /// has finer texels for it.
    BatchPlan::LiftFinder LiftFinder(const RenderSettings& settings);
    /// Whether the pages of the items are as sharp as they will get.
    bool Settled(std::span<const DrawList::Item> items, const RenderSettings& settings);
    /// Draws the plan over the still screen, or over the frame's background when `overStill` is false.
    void DrawPlanned(const DrawList& frame, Vec2i targetSize, bool overStill);
    /// Draws the plan, which holds the frame's first items, into the still screen's texture.
    void CaptureStill(const DrawList& frame, Vec2i targetSize);
    /// Frees the still screen's texture, once no shade is drawn.
    void ReleaseStill();
    void DeleteStillTarget();
    void UploadQuads(const Quad* still);
    void DrawStill(Vec2 frameSize);
    void DrawBatch(const BatchPlan::Batch& batch, Vec2 frameSize, Vec2 stretch);

    /// By whether they are textured, then by whether they are grey.
    std::array<std::array<Program, 2>, 2> mPrograms;
    TextureCache mTextures;
    PageLifts mLifts;
    BatchPlan mPlan;
    int mIndexedQuads = 0;
    StillScreen mStill;
    Target mStillTarget;
    bool mStillShown = false;
    std::int64_t mStillScreensKept = 0;
};

}  // namespace quintrel
