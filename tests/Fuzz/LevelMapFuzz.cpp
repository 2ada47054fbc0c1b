// The level map: what it reads writes out the same, and every number plays a level of its set.
#include "Data/LevelMap.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {

std::vector<Bytes> Seeds() {
    return {ReadSeed(PackedAssets() / LevelMap::kResource),
            // Two sets with a range each, a set without ranges and a set id beyond the known ones.
            {4, 0, 1, 3, 1, 2, 0, 9, 1, 3, 1, 0, 100, 0, 101, 0, 200, 0, 1, 0, 1, 0},
            {0, 0}};
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const Result<LevelMap> map = LevelMap::Decode({data, size});
    if (!map) return 0;

    const Result<Bytes> written = map->Encode();
    fuzz::Expect(static_cast<bool>(written), "a map that was read can be written");
    const Result<LevelMap> again = LevelMap::Decode(*written);
    fuzz::Expect(again && again->LevelDataMapList.size() == map->LevelDataMapList.size(), "it reads back");
    for (std::size_t set = 0; set < map->LevelDataMapList.size(); ++set) {
        const auto& ranges = map->LevelDataMapList[set];
        const auto& reread = again->LevelDataMapList[set];
        fuzz::Expect(std::ranges::equal(
                         ranges, reread,
                         [](LevelRange a, LevelRange b) { return a.First == b.First && a.Last == b.Last; }),
                     "every set reads back with its ranges");

        const auto levelSet = static_cast<LevelSet>(set);
        const int highest = map->LevelMaxIndex(levelSet);
        for (const int level : {1, highest, highest + 1, highest * 3 + 7, std::numeric_limits<int>::max()}) {
            const int played = map->Wrap(level, levelSet);
            fuzz::Expect(highest <= 0 || level < 1 || (played >= 1 && played <= highest),
                         "a number beyond the end wraps into the set");
            static_cast<void>(map->TrySearchLevelFile(played, levelSet));
        }
    }
    return 0;
}
