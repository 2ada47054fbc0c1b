// The desktop window: it shows frames, and runs the main loop that feeds the application its input.
#pragma once

#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/RenderSettings.h"

struct SDL_Window;

namespace quintrel {

class Application;
class Renderer;

struct WindowOptions {
    std::string Title;
    /// A visible window shrinks, keeping its shape, when the display is smaller.
    Vec2i Size{540, 960};
    /// For screenshots and measurements: it is never shown, and needs no display.
    bool Hidden = false;
};

class Window : public Display {
public:
    /// Fails, with one line, when there is no display or OpenGL ES 3 cannot be started.
    static Result<std::unique_ptr<Window>> Open(WindowOptions options);
    ~Window() override;

    /// A message box of the desktop's own, with or without a window, that waits until it is closed.
    /// Answers false when there is no display to show it on.
    static bool ShowError(const std::string& title, const std::string& message);

    Vec2i PixelSize() const;
    /// Runs frames until the application quits. Closing the window, SIGTERM, SIGINT and SIGHUP make it quit.
    void Run(Application& application);

    void Present(const DrawList& frame) override;
    Picture Capture(const DrawList& frame) override;
    void Prepare(const TextureRef& texture) override;
    bool IsPrepared(const TextureRef& texture) const override;

    /// Has the next frame drawn even if it equals the one on show.
    void Invalidate() { mStale = true; }
    /// Returns once all that was presented has really been drawn.
    void Finish();
    /// Of the frame that was drawn or captured last.
    int DrawCalls() const;
    /// How many frames were not skipped.
    std::int64_t FramesDrawn() const { return mFramesDrawn; }
    /// How many times the still screen beneath a dialog was drawn to be kept.
    std::int64_t StillScreensKept() const;
    /// Whether the still screen's texture is held, which it is only while a dialog's shade is drawn.
    bool HoldsStillScreen() const;
    int LoadedTextures() const;
    /// Pieces of pages drawn finer than their pages are held (PageLifts): how many, and whether the last
    /// frame drew all that it will.
    int LiftedPieces() const;
    bool PiecesSettled() const;

private:
    Window() = default;

    Status Create(const WindowOptions& options);
    Renderer& CurrentRenderer();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::unique_ptr<Renderer> mRenderer;
    DrawList mShown;
    bool mStale = true;
    std::int64_t mFramesDrawn = 0;
};

}  // namespace quintrel
