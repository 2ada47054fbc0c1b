#include "Engine/Graphics/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <csignal>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/WindowEvents.h"
#include "Engine/Graphics/XErrorTrap.h"

namespace quintrel {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr Vec2i kSmallestSize{180, 320};
/// Room for the title bar that a window manager adds.
constexpr int kTitleBarHeight = 48;
/// A message box is as wide as its longest line, and a long path would run off the screen.
constexpr int kBoxLineLength = 72;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// A hang-up (a terminal closed, a logout) is as much a request to quit as SIGTERM: it goes on as one,
/// so that the game leaves as it does when told to.
void HangUpAsTermination(int) {
    std::raise(SIGTERM);
}

/// Only where SIGHUP has its default action: one that was set aside (by nohup, say) stays so.
void QuitOnHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = HangUpAsTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

// Left to choose, SDL would fall back on a driver that shows nothing, and the game would seem to hang.
Status StartVideo(bool hidden) {
    if (!IsSet("SDL_VIDEODRIVER")) {
        std::vector<std::string_view> drivers;
        if (hidden) drivers.emplace_back("offscreen");
        if (IsSet("DISPLAY")) drivers.emplace_back("x11");
        if (IsSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
        if (drivers.empty()) return Fail("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, fmt::to_string(fmt::join(drivers, ",")).c_str(),
                                SDL_HINT_OVERRIDE);
    }
    // SDL turns SIGINT and SIGTERM into a quit event, but only where it finds their default action.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
    if (!hidden && !SDL_WasInit(SDL_INIT_EVENTS)) std::signal(SIGINT, SIG_DFL);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("No display: {}", SDL_GetError());
    if (!hidden) QuitOnHangUp();
    return kDone;
}

Vec2i FitToDisplay(Vec2i size) {
    SDL_Rect room;
    const bool real = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    if (!real || SDL_GetDisplayUsableBounds(0, &room) != 0 || (size.x <= room.w && size.y <= room.h))
        return size;
    const Vec2 fit = Vec2(room.w, room.h - kTitleBarHeight) / Vec2(size);
    return glm::max(Vec2i(Vec2(size) * std::min(fit.x, fit.y)), 1);
}

/// A window may outlive its application, and be used without one.
const RenderSettings& Settings() {
    static constexpr RenderSettings kDefaults;
    return Application::Exists() ? App().State<RenderSettings>() : kDefaults;
}

Stopwatch::duration FramePeriod() {
    const int asked = Settings().TargetFrameRate;
    return Stopwatch::duration(std::chrono::seconds(1)) /
           (asked > 0 ? asked : RenderSettings{}.TargetFrameRate);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(WindowOptions options) {
    if (const Status started = StartVideo(options.Hidden); !started) return Failure{started.Error()};
    std::unique_ptr<Window> window(new Window);
    if (!options.Hidden) options.Size = FitToDisplay(options.Size);
    if (const Status made = window->Create(options); !made)
        return Fail("OpenGL ES 3 could not be started: {}", made.Error());
    return window;
}

bool Window::ShowError(const std::string& title, const std::string& message) {
    // SDL shows it before it has started and after the window has gone, on X11 or Wayland alike.
    const std::string lines = utf8::Wrap(message, kBoxLineLength);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

Status Window::Create(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    {
        const XErrorTrap trap;
        mWindow = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.Size.x, options.Size.y, flags);
        if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
        const std::string refusal = trap.Refusal(mWindow);
        // The server's word names the cause; SDL's tells only of what followed from it.
        if (!mContext) return Failure{refusal.empty() ? std::string(SDL_GetError()) : refusal};
        if (!refusal.empty()) LogWarning("The window was made, though {}", refusal);
    }

    const Vec2i smallest = glm::min(kSmallestSize, options.Size);
    SDL_SetWindowMinimumSize(mWindow, smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(options.Hidden ? 0 : 1);
    SDL_StopTextInput();

    auto renderer = Renderer::Create();
    if (!renderer) return Failure{renderer.Error()};
    mRenderer = std::move(*renderer);
    // Pages prepared before the first frame are decoded for the window as it is.
    mRenderer->Textures().SetTarget(PixelSize(), Settings());
    return kDone;
}

Window::~Window() {
    // What the renderer still holds, and a decoding that it lets go, goes while its context is current.
    mRenderer.reset();
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Window::PixelSize() const {
    Vec2i size{0};
    SDL_GetWindowSizeInPixels(mWindow, &size.x, &size.y);
    return size;
}

void Window::Run(Application& application) {
    WindowEvents events(*this, *mWindow, application);
    Stopwatch::time_point last = Stopwatch::now(), due = last;
    for (events.Pump(); !application.IsQuitting(); events.Pump()) {
        const Stopwatch::time_point now = Stopwatch::now();
        application.SetScreenSize(PixelSize());
        // The loop wakes at the target rate even while the game rests, so that a touch is answered as soon
        // as ever; a frame is given the time that has really passed since the last one.
        const float sinceLast = Duration(now - last).count();
        if (application.IsFrameDue(sinceLast)) {
            last = now;
            application.RunFrame(std::min(sinceLast, kLongestFrame));
        }
        // A skipped frame waits for no display, so it is this sleep that keeps a still screen cheap.
        due = std::max(due + FramePeriod(), Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
}

Renderer& Window::CurrentRenderer() {
    SDL_GL_MakeCurrent(mWindow, mContext);
    return *mRenderer;
}

void Window::Present(const DrawList& frame) {
    Renderer& renderer = CurrentRenderer();
    const bool minimised = SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED;
    if (minimised) Invalidate();
    if (minimised || (!std::exchange(mStale, false) && frame == mShown)) {
        // Pages decoded ahead go up even while nothing is drawn, for a load may be waiting for them.
        renderer.Textures().UploadOnePrefetched(Settings());
        return;
    }
    mShown = frame;
    renderer.Draw(frame, PixelSize(), Settings());
    SDL_GL_SwapWindow(mWindow);
    ++mFramesDrawn;
}

Picture Window::Capture(const DrawList& frame) {
    return CurrentRenderer().Capture(frame, Settings());
}

void Window::Prepare(const TextureRef& texture) {
    CurrentRenderer().Textures().Prefetch(texture, Settings());
}

bool Window::IsPrepared(const TextureRef& texture) const {
    return mRenderer->Textures().IsPrepared(texture);
}

void Window::Finish() {
    CurrentRenderer();
    glFinish();
}

int Window::DrawCalls() const {
    return mRenderer->DrawCalls();
}

std::int64_t Window::StillScreensKept() const {
    return mRenderer->StillScreensKept();
}

bool Window::HoldsStillScreen() const {
    return mRenderer->HoldsStillScreen();
}

int Window::LoadedTextures() const {
    return mRenderer->Textures().Size();
}

int Window::LiftedPieces() const {
    return mRenderer->LiftedPieces();
}

bool Window::PiecesSettled() const {
    return mRenderer->PiecesSettled();
}

}  // namespace quintrel
