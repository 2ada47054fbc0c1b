/*
 * Times each frame handed to Present, then condenses the samples into one Measurement. Measure,
 * Open and MeasurePlayable each raise a flag while their action runs, and Present reads the flags
 * to decide which lists a frame joins, so nested calls record one frame in several lists. They
 * share one start time, which Present moves on as it ends. Report needs at least one frame from
 * Measure, because the percentile of an empty list throws.
 */
#include "Meter.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <numeric>
#include <thread>

namespace quintrel {
namespace {

/// A display that shows 60 frames a second makes a quick frame wait for the next one.
constexpr double kDisplayPeriod = 1000.0 / 60;
constexpr double kBytesPerMegabyte = 1024.0 * 1024;

double Mean(const std::vector<double>& times) {
    return std::reduce(times.begin(), times.end()) / Count(times);
}

// Sorts its own copy, so the caller's list keeps its order. The rank is rounded up: 600 times give
// (59400 + 99) / 100 - 1 = 593, the index of the 594th smallest.
double Percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.at((times.size() * 99 + 99) / 100 - 1);
}

double Worst(const std::vector<double>& times, double none = 0) {
    return times.empty() ? none : std::ranges::max(times);
}

/// Sets the flag while `play` runs.
void While(bool& flag, const Action& play) {
    flag = true;
    play();
    flag = false;
}

}  // namespace

Meter::Meter(Vec2i size) : mSize(size) {
    auto window = Window::Open({.Title = "Bench", .Size = size, .Hidden = true});
    if (!window) throw std::runtime_error(window.Error());
    mWindow = std::move(*window);
}

PlayerOptions Meter::Shows(PlayerOptions options) {
    // The options keep a plain pointer to this meter, so it must outlive the player that uses
    // them.
    options.Screen = this;
    options.ScreenSize = mSize;
    return options;
}

void Meter::Measure(const Action& play) {
    // Restarted so that setup since the last frame is not charged to the first measured one.
    mFrameStart = Stopwatch::now();
    While(mMeasuring, play);
}

void Meter::Open(const Action& open) {
    While(mOpeningNow, open);
}

void Meter::MeasurePlayable(const Action& play) {
    While(mPlayableNow, play);
}

double Meter::Elapsed() const {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - mFrameStart).count();
}

void Meter::Present(const DrawList& frame) {
    // Read before the window is touched, so it leaves out the drawing.
    const double own = Elapsed();
    if (mMeasuring || mOpeningNow) mWindow->Invalidate();
    mWindow->Present(frame);
    mWindow->Finish();
    const double whole = Elapsed();
    if (mFirstFrame == 0) mFirstFrame = whole;
    if (mMeasuring) {
        mWhole.push_back(whole);
        mOwn.push_back(own);
        mDrawCalls = std::max(mDrawCalls, mWindow->DrawCalls());
    }
    if (mOpeningNow) mOpening.push_back(whole);
    if (mPlayableNow) mToPlayable.push_back(std::max(whole, kDisplayPeriod));
    // While a screen opens, the wait gives what is decoded in the background as much time as the game
    // would have.
    if (mOpeningNow || mPlayableNow)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kDisplayPeriod - whole));
    // Set last, so that neither the bookkeeping nor the sleep counts towards the next frame.
    mFrameStart = Stopwatch::now();
}

Measurement Meter::Report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {.FirstFrame = mFirstFrame,
            .Playable = mToPlayable.empty() ? Measurement::kUnknown
                                            : std::reduce(mToPlayable.begin(), mToPlayable.end()) / 1000,
            .OwnMean = Mean(mOwn),
            .OwnP99 = Percentile99(mOwn),
            .WholeMean = Mean(mWhole),
            .WholeP99 = Percentile99(mWhole),
            .WholeWorst = Worst(mWhole),
            .OpeningWorst = Worst(mOpening, Measurement::kUnknown),
            .DrawCalls = static_cast<double>(mDrawCalls),
            .PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024};
}

// The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100.
double Meter::ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

}  // namespace quintrel
