// A display that times the frames which pass through it on their way to a hidden window.
#pragma once

#include <chrono>
#include <limits>

#include "Engine/Graphics/Window.h"
#include "Support/Player.h"

namespace quintrel {

/// Times are milliseconds. A figure that a scene does not measure stays unknown.
struct Measurement {
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

    double FirstFrame = 0;
    /// Seconds from the first frame until the first level takes a tap, the loading bar included.
    double Playable = kUnknown;
    /// The game's own work: everything up to the finished draw list.
    double OwnMean = 0, OwnP99 = 0;
    /// With the drawing, waited for until it is done.
    double WholeMean = 0, WholeP99 = 0, WholeWorst = 0;
    /// The worst whole frame while the scene's screen or level was being opened.
    double OpeningWorst = kUnknown;
    /// The most in any measured frame.
    double DrawCalls = 0;
    double PeakMegabytes = 0;
};

class Meter : public Display {
public:
    static constexpr Vec2i kDefaultSize{540, 960};

    /// The time to the first frame counts from here. Throws when there can be no window.
    explicit Meter(Vec2i size = kDefaultSize);

    /// Of the window, in pixels.
    Vec2i Size() const { return mSize; }
    /// For a player whose every frame is shown here, at the window's size.
    PlayerOptions Shows(PlayerOptions options = {});

    /// Times every frame that `play` runs. Each is drawn, even one that the game would skip.
    void Measure(const Action& play);
    /// Keeps the worst frame that `open` runs, each drawn, as the cost of opening the scene. Like the way
    /// to the first playable level, these frames last at least as long as a display shows one.
    void Open(const Action& open);
    /// Has the frames from here until `play` returns taken as the way to the first playable level.
    void MeasurePlayable(const Action& play);
    Measurement Report() const;

    void Present(const DrawList& frame) override;
    Picture Capture(const DrawList& frame) override { return mWindow->Capture(frame); }
    void Prepare(const TextureRef& texture) override { mWindow->Prepare(texture); }
    bool IsPrepared(const TextureRef& texture) const override { return mWindow->IsPrepared(texture); }

    /// What the process holds in memory now, rather than at its peak.
    static double ResidentMegabytes();

private:
    using Stopwatch = std::chrono::steady_clock;

    /// Since the last frame was done.
    double Elapsed() const;

    Stopwatch::time_point mFrameStart = Stopwatch::now();
    Vec2i mSize;
    std::unique_ptr<Window> mWindow;
    std::vector<double> mOwn, mWhole, mOpening, mToPlayable;
    double mFirstFrame = 0;
    int mDrawCalls = 0;
    bool mMeasuring = false, mOpeningNow = false, mPlayableNow = false;
};

}  // namespace quintrel
