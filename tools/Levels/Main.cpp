// quintrel_levelgen: makes the level sets, measures them, and solves single levels. See docs/levels.md.
#include <CLI/CLI.hpp>

#include <fstream>

#include "Engine/Core/Types.h"
#include "Levels/Generator/Generator.h"
#include "Levels/Generator/Parallel.h"
#include "Levels/Generator/Plot.h"
#include "Levels/Generator/Timings.h"
#include "Levels/Solver.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

// Generate writes to this path and RateSet reads from it, so both agree on where a set lives.
fs::path SetFile(const fs::path& root, const LevelSet& set) {
    return root / "assets/levels" / fmt::format("{}.txt", set.Name);
}

Status Write(const fs::path& file, std::string_view text) {
    // Binary mode keeps line ends the same on every platform.
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors that buffering would otherwise hide until after the success
    // message.
    if (!(stream << text).flush()) return Fail("{}: cannot be written", file.string());
    fmt::print("Wrote {}\n", file.string());
    return kDone;
}

Status Generate(const fs::path& root, const std::vector<std::string>& names, std::uint64_t seed) {
    for (const LevelSet& set : kLevelSets) {
        // The order is that of kLevelSets, not of the names, and a name given twice still makes
        // its set once.
        if (std::ranges::find(names, set.Name) == names.end()) continue;
        std::string text;
        for (const Puzzle& puzzle : GenerateSet(set, seed)) text += puzzle.ToString() + '\n';
        // A failed write ends the run, but sets already written stay replaced.
        if (Status written = Write(SetFile(root, set), text); !written) return written;
    }
    return kDone;
}

Result<std::vector<Rating>> RateSet(const fs::path& root, const LevelSet& set) {
    const fs::path file = SetFile(root, set);
    auto puzzles = Puzzle::ReadSet(file);
    if (!puzzles) return Failure{puzzles.Error()};
    // One slot for each level, made before the threads start. Each job touches only its own index
    // here and in the puzzles, so no lock is needed.
    std::vector<std::optional<Rating>> found(puzzles->size());
    ForEachInParallel(Count(found), [&](int index) {
        Puzzle& puzzle = (*puzzles)[index];
        // Level numbers start at 1, hence the + 1. A mark that the file itself stores is kept.
        puzzle.Hidden |= set.HiddenByNumber && IsHiddenLevel(index + 1);
        found[index] = Rate(puzzle);
    });
    std::vector<Rating> ratings;
    for (const auto& rating : found) {
        // Going through the results in order reports the first level that failed, whichever job
        // finished first. All levels before it are in `ratings`, so its size plus one is the
        // level's line number.
        if (!rating)
            return Fail("{}:{}: the solver cannot win this level", file.string(), ratings.size() + 1);
        ratings.push_back(*rating);
    }
    return ratings;
}

Status Measure(const fs::path& root) {
    SetRatings all;
    for (const LevelSet& set : kLevelSets) {
        auto ratings = RateSet(root, set);
        // Nothing is written until every set has been rated, so a level that cannot be won leaves
        // the old table and plot in place.
        if (!ratings) return Failure{ratings.Error()};
        all[set.Name] = std::move(*ratings);
    }
    const Status written = Write(root / "assets/tables/LevelDifficultyData.csv", TimingTable(all["lv"]));
    return written ? Write(root / "docs/level-difficulty.svg", DifficultyPlot(all)) : written;
}

Status PrintSolution(const std::string& line) {
    const auto puzzle = Puzzle::Parse(line);
    if (!puzzle) return Failure{puzzle.Error()};
    const auto moves = Solve(Board(*puzzle));
    if (!moves) return Fail("the solver cannot win this level");
    for (const Move move : *moves) fmt::print("{}-{} ", move.From, move.To);
    // Needs no check: Rate solves the same puzzle with the same default search limit, and that has
    // just succeeded.
    const Rating rating = *Rate(*puzzle);
    fmt::print("\n{} moves; careless play gets stuck in {}% of games\n", rating.Moves, rating.StuckPercent);
    return kDone;
}

int Run(int argc, char** argv) {
    CLI::App app("Makes, measures and solves Quintrel's levels.");
    app.require_subcommand(1);
    std::string root = ".";
    app.add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
    // The callbacks below capture this and the option variables by reference and run during
    // parsing, so all of them have to live until then.
    Status status = kDone;

    std::vector<std::string> known, names;
    // The validator checks names against this list, so a misspelt set is refused instead of
    // silently skipped by Generate.
    for (const LevelSet& set : kLevelSets) known.emplace_back(set.Name);
    std::uint64_t seed = kShippedSeed;
    CLI::App* generate = app.add_subcommand("generate", "Replace whole sets under assets/levels");
    generate->add_option("sets", names, "The sets to make")->required()->check(CLI::IsMember(known));
    generate->add_option("--seed", seed, "Another seed gives other levels")->capture_default_str();
    generate->callback([&] { status = Generate(root, names, seed); });

    app.add_subcommand("measure", "Solve every level, then write the timing table and the plot")
        ->callback([&] { status = Measure(root); });

    std::string line;
    CLI::App* solve = app.add_subcommand("solve", "Print the moves and the rating of one level");
    solve->add_option("level", line, "The level's line, in quotes")->required();
    solve->callback([&] { status = PrintSolution(line); });

    // On a parse error or a request for help this macro returns from Run with CLI11's own exit
    // code. The lines after it see only what a subcommand left in `status`.
    CLI11_PARSE(app, argc, argv);
    if (!status) fmt::print(stderr, "{}\n", status.Error());
    return status ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quintrel

int main(int argc, char** argv) {
    return quintrel::Run(argc, argv);
}
