// The level files. The payload is enciphered, so an input is mostly the plain payload, which this target
// enciphers, and now and then a whole file as it is stored.
#include "Data/LevelFile.h"
#include "Fuzz/Fuzz.h"
#include "Tools/Binary.h"
#include "Tools/DataTool.h"

namespace quintrel::fuzz {
namespace {

/// The first byte: bit 0 for a stored file, the rest for the set.
constexpr std::uint8_t kStoredFile = 1;
/// The first and last level.
constexpr std::size_t kHeaderSize = 4;
constexpr int kMaxCount = 15;
constexpr int kMaxColour = 14;
constexpr int kMaxSlot = 255;

LevelSet SetOf(std::uint8_t choice) {
    return static_cast<LevelSet>((choice >> 1) % (kKeyLockSet + 1));
}

/// A stored file, from the plain form: the levels' numbers, then the payload.
Bytes StoredFile(ByteView plain) {
    BinaryReader reader(plain);
    const ByteView header = reader.ReadBytes(std::min(plain.size(), kHeaderSize));
    const Bytes payload = DataTool::Encrypt(plain.subspan(header.size()));
    Bytes file(header.begin(), header.end());
    file.resize(kHeaderSize);
    AppendBinary<std::uint32_t>(file, payload.size());
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

/// The plain form of a shipped file.
Bytes PlainSeed(LevelSet set, const Bytes& file) {
    BinaryReader reader(file);
    const ByteView header = reader.ReadBytes(kHeaderSize);
    const Result<Bytes> payload = DataTool::Decrypt(reader.ReadBytes(reader.Read<std::uint32_t>()));
    if (reader.IsCutShort() || !payload) return {};
    Bytes plain(header.begin(), header.end());
    plain.insert(plain.end(), payload->begin(), payload->end());
    return Steering(static_cast<std::uint8_t>(set << 1), plain);
}

bool IsSound(const LevelData& level, LevelSet set) {
    const auto isSlot = [](int slot) { return slot >= 0 && slot <= kMaxSlot; };
    bool sound = !level.Tubes.empty() && Count(level.Tubes) <= 2 * kMaxCount;
    for (const auto& tube : level.Tubes) {
        sound = sound && Count(tube) <= kMaxCount &&
                std::ranges::all_of(tube, [](int value) { return value >= 0 && value <= kMaxColour; });
    }
    for (const Vec2i& pair : level.KeyLocks) sound = sound && isSlot(pair.x) && isSlot(pair.y);
    return sound && Count(level.KeyLocks) <= kMaxCount && (set == kKeyLockSet || level.KeyLocks.empty());
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (int set = kNormalSet; set <= kKeyLockSet; ++set) {
        const std::string prefix = fmt::format("{}_1_", kLevelSetNames[set]);
        for (const auto& file : FilesEndingIn(PackedAssets() / "Data/Level", "")) {
            if (!file.filename().string().starts_with(prefix)) continue;
            const Bytes stored = ReadSeed(file);
            seeds.push_back(PlainSeed(static_cast<LevelSet>(set), stored));
            // One file as it is stored, for the header and the cipher.
            if (set == kKeyLockSet) seeds.push_back(Steering(kStoredFile | set << 1, stored));
        }
    }
    // Level 7 alone: two tubes of three, the second ending early and asking for two empty tubes.
    seeds.push_back({0, 7, 0, 7, 0, 0x32, 0x21, 0x11, 0xF2, 0x02});
    // A key-lock level with one pair, slots 1 and 18, and a mask.
    seeds.push_back({kKeyLockSet << 1, 1, 0, 1, 0, 0x21, 0x21, 0x01, 0x11, 0x12});
    std::erase_if(seeds, [](const Bytes& seed) { return seed.empty(); });
    return seeds;
}

}  // namespace quintrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintrel;
    const auto [choice, rest] = fuzz::Steer({data, size});
    const LevelSet set = fuzz::SetOf(choice);
    const Bytes file = choice & fuzz::kStoredFile ? Bytes(rest.begin(), rest.end()) : fuzz::StoredFile(rest);
    const Result<std::vector<LevelData>> levels = LevelFile::Decode(file, set);
    if (!levels) return 0;

    BinaryReader header(file);
    const int first = header.Read<std::uint16_t>();
    const int last = header.Read<std::uint16_t>();
    fuzz::Expect(Count(*levels) == std::max(last - first + 1, 0), "a file holds every level that it names");
    for (int index = 0; index < Count(*levels); ++index) {
        fuzz::Expect((*levels)[index].LevelID == first + index, "the levels follow each other");
        fuzz::Expect(fuzz::IsSound((*levels)[index], set), "a level has tubes, colours and slots");
    }
    return 0;
}
