// Prints the performance table, then runs the small benchmarks. It takes Google Benchmark's options.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>

#include "Hostile.h"
#include "Scenes.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

struct Column {
    std::string_view Heading;
    double Measurement::*Value;
    int Decimals;
    /// The bare window's figure that it is divided by; none for a figure that stands alone.
    double Measurement::*Baseline = nullptr;
    /// Set against the baseline by what it adds, rather than by how many times it is.
    bool Adds = false;
};

// A bare window has no work of its own, so the game's is set against its whole frame.
constexpr Column kColumns[] = {
    {"first frame ms", &Measurement::FirstFrame, 0, &Measurement::FirstFrame},
    {"playable s", &Measurement::Playable, 2},
    {"own mean ms", &Measurement::OwnMean, 2, &Measurement::WholeMean},
    {"own p99 ms", &Measurement::OwnP99, 2, &Measurement::WholeP99},
    {"frame mean ms", &Measurement::WholeMean, 2, &Measurement::WholeMean},
    {"frame p99 ms", &Measurement::WholeP99, 2, &Measurement::WholeP99},
    {"worst frame ms", &Measurement::WholeWorst, 0, &Measurement::WholeWorst},
    {"opening worst ms", &Measurement::OpeningWorst, 0},
    {"draw calls", &Measurement::DrawCalls, 0, &Measurement::DrawCalls},
    {"peak MB", &Measurement::PeakMegabytes, 0, &Measurement::PeakMegabytes, true},
};
constexpr int kColumnWidth = 18;

int Play(std::string_view name, const Action& play) {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

/// A process of its own gives each scene a cold start and its own peak of memory.
template <class Figures>
std::optional<Figures> MeasureInChild(std::string_view name, Vec2i size,
                                      const std::function<void(Meter&, Figures&)>& play) {
    static_assert(std::is_trivially_copyable_v<Figures>, "it comes back through shared memory");
    void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return std::nullopt;
    Figures& result = *new (shared) Figures;
    const pid_t child = fork();
    if (child == 0) {
        _exit(Play(name, [&] {
            Meter meter(size);
            play(meter, result);
        }));
    }

    int status = 0;
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    const auto answer = succeeded ? std::optional(result) : std::nullopt;
    munmap(shared, sizeof(Figures));
    return answer;
}

std::optional<Measurement> MeasureInChild(const BenchScene& scene, Vec2i size) {
    return MeasureInChild<Measurement>(scene.Name, size, [&scene](Meter& meter, Measurement& result) {
        scene.Play(meter);
        result = meter.Report();
    });
}

void PrintRow(std::string_view name, const std::function<std::string(const Column&)>& cell) {
    fmt::print("{:<{}}", name, kColumnWidth);
    for (const Column& column : kColumns) fmt::print("{:>{}}", cell(column), kColumnWidth);
    fmt::print("\n");
    std::fflush(stdout);
}

std::string Cell(const Column& column, const Measurement& measured, const Measurement& bare) {
    const double value = measured.*column.Value;
    if (std::isnan(value)) return "-";
    if (!column.Baseline) return fmt::format("{:.{}f}", value, column.Decimals);
    const double baseline = bare.*column.Baseline;
    if (column.Adds) return fmt::format("{:.{}f} ({:+.0f})", value, column.Decimals, value - baseline);
    return fmt::format("{:.{}f} ({:.1f}x)", value, column.Decimals, value / baseline);
}

bool PrintTable(Vec2i size) {
    const std::vector<BenchScene> scenes = BenchScenes();
    // Once unseen, so that the first row does not pay for cold disk and shader caches.
    MeasureInChild(scenes.front(), size);
    fmt::print(
        "{} x {} pixels, every frame drawn. In brackets: times the bare window (for own work, its whole "
        "frame), and for the peak, megabytes more than the bare window's.\n\n",
        size.x, size.y);
    PrintRow("scene", [](const Column& column) { return std::string(column.Heading); });

    std::optional<Measurement> bare;
    for (const BenchScene& scene : scenes) {
        const auto measured = MeasureInChild(scene, size);
        if (!measured) return false;
        if (!bare) bare = measured;
        PrintRow(scene.Name, [&](const Column& column) { return Cell(column, *measured, *bare); });
    }
    fmt::print("\n");
    return true;
}

/// Whether memory and the scene stay level while many levels are played.
bool PrintLongPlay() {
    const auto figures =
        MeasureInChild<LongPlayFigures>("long play", Meter::kDefaultSize,
                                        [](Meter& /*unused*/, LongPlayFigures& result) { LongPlay(result); });
    if (!figures) return false;
    const auto& levels = LongPlayFigures::kLevels;
    fmt::print("{:<{}}{:>{}}{:>{}}{:>{}}\n", "after level", kColumnWidth, levels[0], kColumnWidth, levels[1],
               kColumnWidth, "change", kColumnWidth);
    const auto row = [](std::string_view name, const auto& values) {
        fmt::print("{:<{}}{:>{}.0f}{:>{}.0f}{:>+{}.1f}%\n", name, kColumnWidth, values[0], kColumnWidth,
                   values[1], kColumnWidth, 100 * (values[1] / values[0] - 1), kColumnWidth - 1);
    };
    row("resident MB", figures->Megabytes);
    row("live objects", figures->Objects);
    fmt::print("\n");
    std::fflush(stdout);
    return true;
}

/// What each case of hostile content costs, beside the genuine content in the same run.
bool PrintHostile(Vec2i size) {
    fmt::print("{:<{}}{:>{}}{:>{}}{:>{}}{:>{}}\n", "content", kColumnWidth, "peak MB", kColumnWidth,
               "worst frame ms", kColumnWidth, "room built", kColumnWidth, "map pictures", kColumnWidth);
    for (const HostileCase& content : HostileCases()) {
        const ScratchFolder folder;
        const std::filesystem::path base = folder / "Quintrel";
        const pid_t writer = fork();
        if (writer == 0) _exit(Play(content.Name, [&] { WriteHostileTree(content, base); }));
        int status = 0;
        if (writer < 0 || waitpid(writer, &status, 0) != writer || status != 0) return false;
        const auto figures = MeasureInChild<HostileFigures>(
            content.Name, size,
            [&](Meter& meter, HostileFigures& result) { PlayHostile(base, meter, result); });
        if (!figures) return false;
        fmt::print("{:<{}}{:>{}.0f}{:>{}.0f}{:>{}}{:>{}}\n", content.Name, kColumnWidth,
                   figures->PeakMegabytes, kColumnWidth, figures->WorstFrame, kColumnWidth,
                   figures->RoomBuilt ? "yes" : "no", kColumnWidth, figures->MapPictures ? "yes" : "no",
                   kColumnWidth);
        std::fflush(stdout);
    }
    fmt::print("\n");
    return true;
}

/// Takes the option that is the bench's own out of those that Google Benchmark reads.
bool TakeOption(int& argc, char** argv, std::string_view option) {
    char** const end = argv + argc;
    char** const kept =
        std::remove_if(argv + 1, end, [&](const char* argument) { return argument == option; });
    argc = static_cast<int>(kept - argv);
    return kept != end;
}

/// Takes the option and the value after it, if it is there.
std::optional<std::string> TakeValue(int& argc, char** argv, std::string_view option) {
    char** const end = argv + argc;
    char** const found =
        std::find_if(argv + 1, end, [&](const char* argument) { return argument == option; });
    if (found == end) return std::nullopt;
    const bool valued = found + 1 != end;
    std::string value = valued ? found[1] : "";
    std::copy(found + (valued ? 2 : 1), end, found);
    argc -= valued ? 2 : 1;
    return value;
}

/// Reads "WxH", each side from 1 to kLargestSide pixels.
std::optional<Vec2i> ParseSize(std::string_view text) {
    constexpr int kLargestSide = 8192;
    Vec2i size{0};
    const char* const end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, size.x);
    if (widthError != std::errc{} || afterWidth == end || (*afterWidth != 'x' && *afterWidth != 'X'))
        return std::nullopt;
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, size.y);
    if (heightError != std::errc{} || afterHeight != end) return std::nullopt;
    if (glm::any(glm::lessThan(size, Vec2i{1})) || glm::any(glm::greaterThan(size, Vec2i{kLargestSide})))
        return std::nullopt;
    return size;
}

}  // namespace
}  // namespace quintrel

int main(int argc, char** argv) {
    quintrel::Vec2i size = quintrel::Meter::kDefaultSize;
    if (const auto asked = quintrel::TakeValue(argc, argv, "--size")) {
        const auto parsed = quintrel::ParseSize(*asked);
        if (!parsed) {
            fmt::print(stderr, "--size takes a width and a height in pixels, such as 1080x1920\n");
            return EXIT_FAILURE;
        }
        size = *parsed;
    }
    // The hostile content alone: each case plays for half a minute, and some take gigabytes without
    // their bounds.
    if (quintrel::TakeOption(argc, argv, "--hostile"))
        return quintrel::PrintHostile(size) ? EXIT_SUCCESS : EXIT_FAILURE;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !quintrel::PrintTable(size) ||
        !quintrel::PrintLongPlay())
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
