/*
 * Turns text files of puzzles into level files of up to a hundred levels each and one map that
 * lists them. PackLevels hands the same LevelMap to PackSet for each source; PackSet reads and
 * checks its whole set before it writes, then adds a range for each file written. The map is
 * encoded last, so a failure in any set leaves the output unwritten.
 */
#include "DataPacker/LevelCommand.h"

#include "Data/LevelFile.h"
#include "Levels/Puzzle.h"

namespace quintrel {

namespace {

/// The same for every set: both variants of the normal levels share a cache, so their splits must agree.
constexpr int kLevelsPerFile = 100;

LevelData ToLevelData(const Puzzle& puzzle, int number) {
    LevelData level{.LevelID = number, .Empty = puzzle.TrailingEmptyTubes(), .Mask = puzzle.Hidden ? 1 : 0};
    // The empty tubes at the end are kept only as a count: of 7 tubes with 2 empty ones at the
    // end, 5 are stored and Empty is 2.
    level.Tubes.assign(puzzle.Tubes.begin(), puzzle.Tubes.end() - level.Empty);
    for (const KeyLockPair& pair : puzzle.KeyLocks) level.KeyLocks.emplace_back(pair.Key, pair.Lock);
    return level;
}

Result<std::vector<LevelData>> ReadLevels(const Path& file, LevelSet set) {
    const auto puzzles = Puzzle::ReadSet(file);
    if (!puzzles) return Failure{puzzles.Error()};
    std::vector<LevelData> levels;
    for (const Puzzle& puzzle : *puzzles) {
        const int number = Count(levels) + 1;
        if (set != kKeyLockSet && (puzzle.Hidden || !puzzle.KeyLocks.empty())) {
            return Refuse(file, number, "only daily levels can store pairs and \"hidden\"");
        }
        levels.push_back(ToLevelData(puzzle, number));
    }
    return levels;
}

Status PackSet(const Path& file, const Path& folder, LevelMap& map) {
    const auto* name = std::ranges::find(kLevelSetNames, file.stem().string());
    if (name == kLevelSetNames.end()) return Refuse(file, 1, "there is no level set of this name");
    // The place of the name in the list is taken as the value of the LevelSet, so the two must
    // keep the same order.
    const auto set = static_cast<LevelSet>(name - kLevelSetNames.begin());
    const auto levels = ReadLevels(file, set);
    if (!levels) return Failure{levels.Error()};

    for (int done = 0; done < Count(*levels); done += kLevelsPerFile) {
        // Both ends count from 1 and belong to the range: 250 levels give 1 to 100, 101 to 200 and
        // 201 to 250. An empty set gives no range and no file.
        const LevelRange range{done + 1, std::min(done + kLevelsPerFile, Count(*levels))};
        const Bytes bytes = LevelFile::Encode(std::span(*levels).subspan(done, range.Last - done), set);
        const Path output = folder / Path(LevelMap::FileResource(set, range)).filename();
        if (Status written = WritePacked(output, bytes); !written) return written;
        map.LevelDataMapList[set].push_back(range);
    }
    return kDone;
}

}  // namespace

Status PackLevels(PackJob& job) {
    LevelMap map;
    for (const Path& file : job.Sources) {
        if (Status packed = PackSet(file, job.Output.parent_path(), map); !packed) return packed;
    }
    const auto bytes = map.Encode();
    return bytes ? WritePacked(job.Output, *bytes) : Failure{bytes.Error()};
}

}  // namespace quintrel
