/*
 * Turns level files into playable layouts and back. Decode reads the header, decrypts the payload
 * and draws 4-bit values from one stream shared by consecutive levels. No level has a length of
 * its own, so ReadLevel must consume exactly the values that WriteLevel puts out, in the same
 * order. One misread value would shift everything after it.
 */
#include "Data/LevelFile.h"

#include "Tools/Binary.h"
#include "Tools/DataTool.h"

namespace quintrel::LevelFile {

namespace {

constexpr int kEndOfTube = 15;
constexpr int kValueRange = 16;

/// Reading past the end gives zeros and marks the stream.
class ValueStream {
public:
    explicit ValueStream(ByteView data) : mData(data) {}

    int GetData() {
        // The position moves on even past the end; that is what marks the stream for good.
        const std::size_t index = mPosition++;
        if (IsCutShort()) return 0;
        // A byte of 75 gives 11 first, then 4.
        return index % 2 == 0 ? mData[index / 2] % kValueRange : mData[index / 2] / kValueRange;
    }

    int GetSlot() {
        // The high half needs a statement of its own, as C++ does not fix which operand of + is
        // evaluated first. Values 1 and 3 make slot 19, and 255 is the highest slot that fits.
        const int high = GetData();
        return high * kValueRange + GetData();
    }

    // Three bytes hold six values: reading the sixth is still fine, the seventh marks the stream.
    bool IsCutShort() const { return mPosition > mData.size() * 2; }

private:
    ByteView mData;
    std::size_t mPosition = 0;
};

// Ends at the capacity or at the end mark, whichever comes first. A full tube has no mark after
// it, so none may be looked for.
std::vector<int> ReadTube(ValueStream& values, int capacity, LevelData& level) {
    std::vector<int> tube;
    while (Count(tube) < capacity) {
        const int value = values.GetData();
        if (value == kEndOfTube) {
            level.Empty = values.GetData();
            break;
        }
        tube.push_back(value);
    }
    return tube;
}

LevelData ReadLevel(ValueStream& values, int levelID, LevelSet set) {
    LevelData level{.LevelID = levelID};
    const int tubeCount = values.GetData();
    const int capacity = values.GetData();
    while (Count(level.Tubes) < tubeCount) {
        std::vector<int> tube = ReadTube(values, capacity, level);
        // An empty tube is the one that carried the count of empty tubes, and nothing follows it
        // in the list.
        if (tube.empty()) break;
        level.Tubes.push_back(std::move(tube));
    }
    if (set == kKeyLockSet) {
        level.KeyLocks.resize(values.GetData());
        for (Vec2i& pair : level.KeyLocks) {
            pair.x = values.GetSlot();
            pair.y = values.GetSlot();
        }
        level.Mask = values.GetData();
    }
    // Must follow the reading of all tubes, since Init uses level.Empty and the length of the
    // first tube.
    level.Init();
    return level;
}

void WriteLevel(std::vector<int>& values, const LevelData& level, LevelSet set) {
    // The count of empty tubes travels as one more tube that ends at once.
    values.push_back(Count(level.Tubes) + (level.Empty > 0 ? 1 : 0));
    values.push_back(Count(level.Tubes.front()));
    for (const auto& tube : level.Tubes) values.insert(values.end(), tube.begin(), tube.end());
    // Four tubes with Empty 2 are announced as five, and the fifth is just 15, 2.
    if (level.Empty > 0) values.insert(values.end(), {kEndOfTube, level.Empty});
    if (set != kKeyLockSet) return;
    values.push_back(Count(level.KeyLocks));
    for (const Vec2i& pair : level.KeyLocks) {
        for (const int slot : {pair.x, pair.y})
            values.insert(values.end(), {slot / kValueRange, slot % kValueRange});
    }
    values.push_back(level.Mask);
}

}  // namespace

Result<std::vector<LevelData>> Decode(ByteView bytes, LevelSet set) {
    BinaryReader reader(bytes);
    const int first = reader.Read<std::uint16_t>();
    const int last = reader.Read<std::uint16_t>();
    const ByteView payload = reader.ReadBytes(reader.Read<std::uint32_t>());
    if (reader.IsCutShort()) return Fail("it is cut short");
    const Result<Bytes> data = DataTool::Decrypt(payload);
    if (!data) return Failure{data.Error()};

    ValueStream values(*data);
    std::vector<LevelData> levels;
    for (int levelID = first; levelID <= last; ++levelID) {
        levels.push_back(ReadLevel(values, levelID, set));
        // Asked before the check for tubes: past the end the tube count reads as 0, and a
        // cut-short level would be reported as one without tubes.
        if (values.IsCutShort()) return Fail("level {} is cut short", levelID);
        if (levels.back().Tubes.empty()) return Fail("level {} has no tubes", levelID);
    }
    return levels;
}

Bytes Encode(std::span<const LevelData> levels, LevelSet set) {
    std::vector<int> values;
    for (const LevelData& level : levels) WriteLevel(values, level, set);
    // Rounded up: seven values take four bytes. The unused high half stays 0, and Decode stops
    // after the last level without reading it.
    Bytes data((values.size() + 1) / 2);
    for (std::size_t index = 0; index < values.size(); ++index)
        data[index / 2] |= values[index] << (index % 2 * 4);
    const Bytes payload = DataTool::Encrypt(data);

    Bytes bytes;
    AppendBinary<std::uint16_t>(bytes, levels.front().LevelID);
    AppendBinary<std::uint16_t>(bytes, levels.back().LevelID);
    AppendBinary<std::uint32_t>(bytes, payload.size());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

}  // namespace quintrel::LevelFile
