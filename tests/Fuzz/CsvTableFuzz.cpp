// The enciphered CSV tables, built-in and downloaded. An input is mostly the plain table, which this target
// enciphers as the build does, and now and then the stored text as it is.
#include "Bundles/RoomFormat.h"
#include "Data/DataManager.h"
#include "Data/DataReader.h"
#include "Data/LevelDifficultyData.h"
#include "Data/LocalizationData.h"
#include "Data/LocalizationResourceData.h"
#include "Data/RoomThemeData.h"
#include "Data/SkinData.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {
namespace {

/// The first byte: bit 7 for a stored text, the rest for the table.
constexpr std::uint8_t kStoredText = 0x80;
/// Of a shipped table, a seed keeps only the start: the rest is more of the same.
constexpr int kSeedLines = 40;

enum TableKind : std::uint8_t { kSkins, kTexts, kLanguages, kDifficulties, kRooms, kKinds };

template <class Row>
void ReadTable(std::string_view stored) {
    const Table<Row> table = DataReader::LoadRoomTable<Row>(stored, "Fuzz");
    for (const Row& row : table.Rows()) Expect(table.Find(row.ID) != nullptr, "every row is found by its id");
}

/// As the game takes a downloaded table of rooms, which it holds to its bounds.
void ReadRooms(std::string_view stored) {
    static_cast<void>(HeadlessApp());
    DataManager::InitRoomData(stored);
    Expect(DataManager::GetRoomThemeDataCount() <= RoomFormat::kMaxRooms,
           "a table names no more rooms than there may be");
    ReadTable<RoomThemeData>(stored);
}

/// The lines and the dictionary of the same bytes, which the readers of texts go through too.
void ReadLines(ByteView bytes) {
    ByteReader lines(bytes);
    while (lines.ReadLine(false)) {
    }
    static_cast<void>(ByteReader(bytes).ReadDictionary());
}

Bytes FirstLines(Bytes text, int lines) {
    auto end = text.begin();
    for (int line = 0; line < lines && end != text.end(); ++line) end = std::find(end + 1, text.end(), '\n');
    text.erase(end, text.end());
    return text;
}

Bytes PlainSeed(TableKind kind, const Bytes& stored) {
    const Bytes plain = FirstLines(DataTool::DecryptToBytes(AsText(stored)), kSeedLines);
    return plain.empty() ? Bytes() : Steering(kind, plain);
}

}  // namespace

std::vector<Bytes> Seeds() {
    const std::filesystem::path tables = PackedAssets() / "Data";
    std::vector<Bytes> seeds{PlainSeed(kSkins, ReadSeed(tables / "SkinData")),
                             PlainSeed(kTexts, ReadSeed(tables / "LocalizationData")),
                             PlainSeed(kLanguages, ReadSeed(tables / "LocalizationResourceData")),
                             PlainSeed(kDifficulties, ReadSeed(tables / "LevelDifficultyData"))};
    seeds.push_back(Steering(kStoredText | kLanguages, ReadSeed(tables / "LocalizationResourceData")));
    // Remarks, a quoted cell with a comma, a doubled quote and a line break, an empty cell, a bad number
    // and a repeated id.
    seeds.push_back(Steering(
        kRooms, AsBytes("*,ID,ThemeResourceName\r\nremark,1,x\r\n"
                        "*,1,\"tea, \"\"garden\"\"\nand more\"\r\n*,,empty\r\n*,x2,bad\r\n*,1,again\r\n")));
    seeds.push_back(Steering(kTexts, AsBytes("*,ID,en,de\n*,7,\"open\n*,8,b\\nc,\n")));
    std::erase_if(seeds, [](const Bytes& seed) { return seed.empty(); });
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    fuzz::Quiet();
    const auto [choice, rest] = fuzz::Steer({data, size});
    std::string stored(AsText(rest));
    if (!(choice & fuzz::kStoredText)) {
        stored = DataTool::EncryptToString(rest);
        fuzz::Expect(std::ranges::equal(DataTool::DecryptToBytes(stored), rest),
                     "the cipher gives back its bytes");
        fuzz::ReadLines(rest);
    }
    switch ((choice & ~fuzz::kStoredText) % fuzz::kKinds) {
        case fuzz::kSkins: fuzz::ReadTable<SkinData>(stored); break;
        case fuzz::kTexts: fuzz::ReadTable<LocalizationData>(stored); break;
        case fuzz::kLanguages: fuzz::ReadTable<LocalizationResourceData>(stored); break;
        case fuzz::kDifficulties: fuzz::ReadTable<LevelDifficultyData>(stored); break;
        default: fuzz::ReadRooms(stored);
    }
    return 0;
}
