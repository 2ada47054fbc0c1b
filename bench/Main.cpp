// Prints the performance table, then runs the small benchmarks. It takes Google Benchmark's options.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Scenes.h"

namespace quintrel {
namespace {

struct Column {
    std::string_view Heading;
    double Measurement::*Value;
    int Decimals;
    /// The bare window's figure that it is divided by.
    double Measurement::*Baseline;
};

// A bare window has no work of its own, so the game's is set against its whole frame.
constexpr Column kColumns[] = {
    {"first frame ms", &Measurement::FirstFrame, 0, &Measurement::FirstFrame},
    {"own mean ms", &Measurement::OwnMean, 2, &Measurement::WholeMean},
    {"own p99 ms", &Measurement::OwnP99, 2, &Measurement::WholeP99},
    {"frame mean ms", &Measurement::WholeMean, 2, &Measurement::WholeMean},
    {"frame p99 ms", &Measurement::WholeP99, 2, &Measurement::WholeP99},
    {"worst frame ms", &Measurement::WholeWorst, 0, &Measurement::WholeWorst},
    {"draw calls", &Measurement::DrawCalls, 0, &Measurement::DrawCalls},
    {"peak MB", &Measurement::PeakMegabytes, 0, &Measurement::PeakMegabytes},
};
constexpr int kColumnWidth = 16;

int Play(const BenchScene& scene, Measurement& result) {
    try {
        Meter meter;
        scene.Play(meter);
        result = meter.Report();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", scene.Name, error.what());
        return EXIT_FAILURE;
    }
}

/// A process of its own gives each scene a cold start and its own peak of memory.
std::optional<Measurement> MeasureInChild(const BenchScene& scene) {
    void* shared =
        mmap(nullptr, sizeof(Measurement), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return std::nullopt;
    Measurement& result = *new (shared) Measurement;
    const pid_t child = fork();
    if (child == 0) _exit(Play(scene, result));

    int status = 0;
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    const auto answer = succeeded ? std::optional(result) : std::nullopt;
    munmap(shared, sizeof(Measurement));
    return answer;
}

void PrintRow(std::string_view name, const std::function<std::string(const Column&)>& cell) {
    fmt::print("{:<{}}", name, kColumnWidth);
    for (const Column& column : kColumns) fmt::print("{:>{}}", cell(column), kColumnWidth);
    fmt::print("\n");
    std::fflush(stdout);
}

bool PrintTable() {
    const std::vector<BenchScene> scenes = BenchScenes();
    // Once unseen, so that the first row does not pay for cold disk and shader caches.
    MeasureInChild(scenes.front());
    fmt::print(
        "{} x {} pixels, every frame drawn. In brackets: times the bare window (for own work, its whole "
        "frame).\n\n",
        Meter::kScreenSize.x, Meter::kScreenSize.y);
    PrintRow("scene", [](const Column& column) { return std::string(column.Heading); });

    std::optional<Measurement> bare;
    for (const BenchScene& scene : scenes) {
        const auto measured = MeasureInChild(scene);
        if (!measured) return false;
        if (!bare) bare = measured;
        PrintRow(scene.Name, [&](const Column& column) {
            const double value = *measured.*column.Value;
            return fmt::format("{:.{}f} ({:.1f}x)", value, column.Decimals, value / *bare.*column.Baseline);
        });
    }
    fmt::print("\n");
    return true;
}

}  // namespace
}  // namespace quintrel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !quintrel::PrintTable()) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
