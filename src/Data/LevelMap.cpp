/*
 * Reads and writes the level map and answers questions about level numbers. To find a file, a
 * caller wraps the number first, then searches for its range, then names the resource from that
 * range. Wrapping matters because the search does not cycle by itself.
 */
#include "Data/LevelMap.h"

#include <utility>

#include "Tools/Binary.h"

namespace quintrel {

Result<LevelMap> LevelMap::Decode(ByteView bytes) {
    struct Entry {
        int Set = 0;
        int Ranges = 0;
    };
    BinaryReader reader(bytes);
    std::vector<Entry> entries(reader.Read<std::uint8_t>());
    // A braced list is evaluated from left to right, so the set id is read before the count.
    for (Entry& entry : entries) entry = {reader.Read<std::uint8_t>(), reader.Read<std::uint8_t>()};
    std::vector<LevelRange> ranges(reader.Read<std::uint8_t>());
    for (LevelRange& range : ranges) range = {reader.Read<std::int16_t>(), reader.Read<std::int16_t>()};
    if (reader.IsCutShort()) return Fail("it is cut short");

    LevelMap map;
    auto next = ranges.begin();
    for (const Entry& entry : entries) {
        if (entry.Ranges > ranges.end() - next) return Fail("its sets have more ranges than it lists");
        // A set id without a name is dropped, but its ranges are still stepped over below;
        // otherwise the next set would take them.
        if (entry.Set < Count(kLevelSetNames))
            map.LevelDataMapList[entry.Set].assign(next, next + entry.Ranges);
        next += entry.Ranges;
    }
    return map;
}

Result<Bytes> LevelMap::Encode() const {
    Bytes bytes;
    std::vector<LevelRange> ranges;
    AppendBinary<std::uint8_t>(bytes, LevelDataMapList.size());
    for (std::size_t set = 0; set < LevelDataMapList.size(); ++set) {
        AppendBinary<std::uint8_t>(bytes, set);
        AppendBinary<std::uint8_t>(bytes, LevelDataMapList[set].size());
        ranges.insert(ranges.end(), LevelDataMapList[set].begin(), LevelDataMapList[set].end());
    }
    // Checking the total also covers the counts written above, as no set has more ranges than all
    // sets together.
    if (!std::in_range<std::uint8_t>(ranges.size()))
        return Fail("the level map cannot list {} files", ranges.size());
    AppendBinary<std::uint8_t>(bytes, ranges.size());
    for (const LevelRange& range : ranges) {
        AppendBinary<std::int16_t>(bytes, range.First);
        AppendBinary<std::int16_t>(bytes, range.Last);
    }
    return bytes;
}

std::string LevelMap::FileResource(LevelSet set, LevelRange range) {
    // Range 1 to 100 of the first set gives "Data/Level/lv_1_100".
    return fmt::format("Data/Level/{0}_{1}_{2}", kLevelSetNames[set], range.First, range.Last);
}

int LevelMap::LevelMaxIndex(LevelSet set) const {
    // Looks at all ranges, so they need not be sorted.
    int highest = 0;
    for (const LevelRange& range : LevelDataMapList[set]) highest = std::max(highest, range.Last);
    return highest;
}

// With a highest level of 2500 and a RangeIndex of 2000, 2501 gives 2000 + 500 % 500 + 1 = 2001,
// and 3000 gives 2500. A set that ends at 1800 lies below its RangeIndex and cycles from 1, so
// 1801 gives 1. An empty set returns the number unchanged.
int LevelMap::Wrap(int levelID, LevelSet set) const {
    const int highest = LevelMaxIndex(set);
    if (highest == 0 || levelID <= highest) return levelID;
    // Staying below the highest level keeps the divisor in the next line at 1 or more.
    const int playedOnce = RangeIndex[set] < highest ? RangeIndex[set] : 0;
    return playedOnce + (levelID - playedOnce - 1) % (highest - playedOnce) + 1;
}

std::optional<LevelRange> LevelMap::TrySearchLevelFile(int levelID, LevelSet set) const {
    for (const LevelRange& range : LevelDataMapList[set]) {
        if (range.First <= levelID && levelID <= range.Last) return range;
    }
    return std::nullopt;
}

}  // namespace quintrel
