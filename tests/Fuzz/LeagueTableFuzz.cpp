// The league's three tables. An input is mostly the plain table, which this target enciphers, and now and
// then the stored file as it is. What reads writes out in a form that reads the same.
#include "Championship/LeagueTables.h"
#include "Fuzz/Fuzz.h"
#include "Tools/DataTool.h"

namespace quintrel::fuzz {
namespace {

/// The first byte: bit 7 for a stored file, the rest for the table.
constexpr std::uint8_t kStoredFile = 0x80;

enum TableKind : std::uint8_t { kRobots, kRanks, kNames, kKinds };

constexpr std::array<std::string_view, kKinds> kFiles{"LeagueData", "RankData", "LeagueNameData"};

template <class Row>
void ReadTable(ByteView plain) {
    const auto table = ReadLeagueTable<Row>(plain);
    if (!table) return;
    const Bytes written = WriteLeagueTable(*table);
    const auto again = ReadLeagueTable<Row>(written);
    Expect(again && WriteLeagueTable(*again) == written, "a table reads back as it was written");
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (std::uint8_t kind = kRobots; kind < kKinds; ++kind) {
        const Bytes stored = ReadSeed(PackedAssets() / "Data/Championship" / kFiles[kind]);
        const Result<Bytes> plain = DataTool::Decrypt(stored);
        if (!plain) continue;
        seeds.push_back(Steering(kind, *plain));
    }
    // One league of one robot, and one group of a name with a character beyond ASCII.
    seeds.push_back({kRobots, 1, 1, 0, 0, 0x70, 0x41, 2, 1, 10, 3, 2, 1, 2});
    seeds.push_back({kNames, 1, 1, 3, 'A', 0xE9, 'z'});
    seeds.push_back(
        Steering(kStoredFile | kRanks, ReadSeed(PackedAssets() / "Data/Championship" / kFiles[kRanks])));
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const auto [choice, rest] = fuzz::Steer({data, size});
    Bytes plain(rest.begin(), rest.end());
    if (choice & fuzz::kStoredFile) {
        Result<Bytes> deciphered = DataTool::Decrypt(rest);
        if (!deciphered) return 0;
        plain = std::move(*deciphered);
    }
    switch ((choice & ~fuzz::kStoredFile) % fuzz::kKinds) {
        case fuzz::kRobots: fuzz::ReadTable<LeagueRobotData>(plain); break;
        case fuzz::kRanks: fuzz::ReadTable<LeagueRankData>(plain); break;
        default: fuzz::ReadTable<std::string>(plain);
    }
    return 0;
}
