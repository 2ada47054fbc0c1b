#include "Meter.h"

#include <sys/resource.h>

#include <numeric>

namespace quintrel {
namespace {

double Mean(const std::vector<double>& times) {
    return std::reduce(times.begin(), times.end()) / Count(times);
}

double Percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.at((times.size() * 99 + 99) / 100 - 1);
}

}  // namespace

Meter::Meter() {
    auto window = Window::Open({.Title = "Bench", .Size = kScreenSize, .Hidden = true});
    if (!window) throw std::runtime_error(window.Error());
    mWindow = std::move(*window);
}

void Meter::Measure(const Action& play) {
    mMeasuring = true;
    mFrameStart = Stopwatch::now();
    play();
    mMeasuring = false;
}

double Meter::Elapsed() const {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - mFrameStart).count();
}

void Meter::Present(const DrawList& frame) {
    const double own = Elapsed();
    if (mMeasuring) mWindow->Invalidate();
    mWindow->Present(frame);
    mWindow->Finish();
    if (mFirstFrame == 0) mFirstFrame = Elapsed();
    if (mMeasuring) {
        mWhole.push_back(Elapsed());
        mOwn.push_back(own);
        mDrawCalls = std::max(mDrawCalls, mWindow->DrawCalls());
    }
    mFrameStart = Stopwatch::now();
}

Measurement Meter::Report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {.FirstFrame = mFirstFrame,
            .OwnMean = Mean(mOwn),
            .OwnP99 = Percentile99(mOwn),
            .WholeMean = Mean(mWhole),
            .WholeP99 = Percentile99(mWhole),
            .WholeWorst = mWhole.empty() ? 0 : std::ranges::max(mWhole),
            .DrawCalls = static_cast<double>(mDrawCalls),
            .PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace quintrel
