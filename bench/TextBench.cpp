// What a screen full of labels adds to a frame, without the drawing.

#include <benchmark/benchmark.h>

#include "Engine/Ui/Label.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

constexpr int kLabels = 50;

// The driver and labels are built before the loop over `state`, so only the changes and the frame
// are timed.
void FrameOf50Labels(benchmark::State& state, void (*change)(Label&, int step)) {
    Driver driver;
    std::vector<Label*> labels;
    for (int i = 0; i < kLabels; ++i) {
        Label& label =
            *labels.emplace_back(&Driver::Canvas().AddChild("Label", Vec2{0}, {600, 80}).Add<Label>());
        label.Text = fmt::format("Level {}", i);
        label.OutlineWidth = 4;
    }
    int step = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The step rises per label, not per frame: the first label gets 1, then 51, so a change
        // that uses it differs between labels and between frames.
        for (Label* label : labels) change(*label, ++step);
        driver.Frames();
    }
}

void Still(Label& /*label*/, int /*step*/) {}

// Scales run from 1.0 to 1.6. As 50 steps shift the remainder by one, every label changes scale
// each frame.
void Scaling(Label& label, int step) {
    label.GetNode().SetScale(1 + static_cast<float>(step % 7) / 10);
}

void Counting(Label& label, int step) {
    label.Text = std::to_string(step);
}

BENCHMARK_CAPTURE(FrameOf50Labels, still, Still)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf50Labels, scaling, Scaling)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf50Labels, new_text, Counting)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintrel
