/*
 * Turns the bytes of a bundle index into records that can be looked up by full or short name. Read
 * works in two passes: ReadRecords hands what it parses to Add, which checks and stores it, and
 * Analyze then links the records by pointer and refuses circles. The links point into mInfoMap, so
 * they hold for as long as the reader lives and its map is left alone. A failed Read may leave a
 * reader half filled, and the two factories hand out none of those.
 */
#include "Bundles/AssetBundleDataReader.h"

#include <set>

#include "Bundles/BundleNames.h"
#include "Tools/Binary.h"

namespace quintrel {
namespace {

constexpr std::string_view kLineMagic = "ABDT";
/// The magic, a carriage return and a line feed.
constexpr std::size_t kLineHeaderSize = 6;
/// Unpacked. It leaves a kilobyte to each record.
constexpr std::size_t kMaxIndexSize = AssetBundleDataReader::kMaxRecords << 10;

/// Like BinaryReader, it goes on after a fault and is asked at the end.
class LineReader {
public:
    explicit LineReader(std::string_view text) : mRest(text) {}

    /// Empty at the end of the text.
    std::string Line() {
        const std::string_view line = mRest.substr(0, mRest.find_first_of("\r\n"));
        mRest.remove_prefix(line.size());
        // A carriage return with a line feed counts as one ending, and either alone counts too; at
        // the end of the text there is nothing to remove. So "a\r\n\nb" gives "a", an empty line
        // and "b".
        mRest.remove_prefix(mRest.starts_with("\r\n") ? 2 : std::min<std::size_t>(mRest.size(), 1));
        return std::string(line);
    }

    template <class T>
    T Number() {
        const std::optional<T> number = ParseNumber<T>(Line());
        mDamaged = mDamaged || !number;
        return number.value_or(0);
    }

    bool IsDamaged() const { return mDamaged; }

private:
    std::string_view mRest;
    bool mDamaged = false;
};

/// The length comes first, seven bits to a byte, low bits first.
std::string ReadString(BinaryReader& reader) {
    std::size_t length = 0;
    // Five bytes at most, which is 35 bits; a byte below 0x80 ends the number sooner. The bytes
    // 0xAC 0x02 give 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = reader.Read<std::uint8_t>();
        length |= std::size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) break;
    }
    return std::string(AsText(reader.ReadBytes(length)));
}

/// A negative count, read as unsigned, is too large as well.
bool IsTooMany(std::uint32_t count) {
    return count > AssetBundleDataReader::kMaxRecords;
}

/// Whether a chain of dependencies from the record comes back to one still open on the way there.
bool LeadsBack(const AssetBundleData& record, std::map<const AssetBundleData*, bool>& isOpen) {
    // A record that is not in the map is new; true means that its dependencies are still being
    // followed, false that they are done. If A needs B and B needs A, the walk meets A again while
    // it is true. If B and C both need D, the second visit to D finds false, which is no circle.
    const auto [mark, isNew] = isOpen.try_emplace(&record, true);
    if (!isNew) return mark->second;
    for (const AssetBundleData* dependency : record.dependList) {
        if (LeadsBack(*dependency, isOpen)) return true;
    }
    isOpen[&record] = false;
    return false;
}

void CollectDependencies(const AssetBundleData& record, BundleRecords& list,
                         std::set<const AssetBundleData*>& seen) {
    for (const AssetBundleData* dependency : record.dependList) {
        if (!seen.insert(dependency).second) continue;
        list.push_back(dependency);
        CollectDependencies(*dependency, list, seen);
    }
}

}  // namespace

Result<std::unique_ptr<AssetBundleDataReader>> AssetBundleDataReader::FromBytes(ByteView index) {
    // Bytes with neither magic go to the byte reader as well, whose ReadRecords refuses them.
    std::unique_ptr<AssetBundleDataReader> reader = AsText(index).starts_with(kLineMagic)
                                                        ? std::make_unique<AssetBundleDataReader>()
                                                        : std::make_unique<AssetBundleDataBinaryReader>();
    if (const Status read = reader->Read(index); !read) return Failure{read.Error()};
    return reader;
}

Result<std::unique_ptr<AssetBundleDataReader>> AssetBundleDataReader::FromBundle(
    const Result<std::unique_ptr<Bundle>>& bundle) {
    if (!bundle) return Failure{bundle.Error()};
    const Result<Bytes> index = (*bundle)->Read(BundleNames::kIndexEntry, kMaxIndexSize);
    return index ? FromBytes(*index) : Failure{index.Error()};
}

Status AssetBundleDataReader::Read(ByteView bytes) {
    // Linking waits until the whole index is read, since a record may name a dependency that comes
    // after it.
    const Status read = ReadRecords(bytes);
    return read ? Analyze() : read;
}

Status AssetBundleDataReader::ReadRecords(ByteView bytes) {
    const std::string_view text = AsText(bytes);
    if (!text.starts_with(kLineMagic)) return Fail("not a bundle index");
    // The text may be the bare magic, shorter than the header, and substr throws when told to
    // start past the end.
    LineReader lines(text.substr(std::min(text.size(), kLineHeaderSize)));
    while (true) {
        // An empty path ends the index, be it an empty line or the end of the text, so nothing
        // after such a line is read.
        AssetBundleData record{.assetPath = lines.Line()};
        if (record.assetPath.empty()) return kDone;
        record.fullName = lines.Line();
        record.shortName = lines.Line();
        record.md5 = lines.Line();
        record.saveFlag = lines.Number<int>();
        record.size = lines.Number<std::int64_t>();
        record.compositeType = static_cast<AssetBundleExportType>(lines.Number<int>());
        const auto count = lines.Number<std::uint32_t>();
        if (lines.IsDamaged() || IsTooMany(count)) return Fail("the index is damaged");
        std::generate_n(std::back_inserter(record.dependencies), count, [&] { return lines.Line(); });
        lines.Line();
        if (Status added = Add(std::move(record)); !added) return added;
    }
}

Status AssetBundleDataBinaryReader::ReadRecords(ByteView bytes) {
    if (!AsText(bytes).starts_with(kMagic)) return Fail("not a bundle index");
    BinaryReader reader(bytes.subspan(kMagic.size()));
    bool isDamaged = false;
    // Once isDamaged is set it stays set and further lists come out empty, so a count above the
    // limit never sizes a vector.
    const auto readList = [&](const auto& readItem) {
        const auto count = reader.Read<std::uint32_t>();
        isDamaged = isDamaged || IsTooMany(count);
        std::vector<std::string> list(isDamaged ? 0 : count);
        std::ranges::generate(list, readItem);
        return list;
    };
    // The names come first, in one table; full names and dependencies are then given as positions
    // in it, while the other texts stand in the records themselves.
    const std::vector<std::string> names = readList([&] { return ReadString(reader); });
    const auto readName = [&] {
        const auto index = reader.Read<std::uint32_t>();
        // The position is checked before it is used, as || stops at the first true. The length
        // limit bounds the copy that a mere four bytes can ask for.
        isDamaged = isDamaged || index >= names.size() || names[index].size() > BundleNames::kMaxLength;
        return isDamaged ? std::string() : names[index];
    };
    const auto isSound = [&] { return !isDamaged && !reader.IsCutShort(); };

    while (isSound() && reader.Remaining() > 0) {
        AssetBundleData record{.assetPath = ReadString(reader)};
        record.fullName = readName();
        record.shortName = ReadString(reader);
        record.md5 = ReadString(reader);
        record.saveFlag = reader.Read<std::int32_t>();
        record.size = reader.Read<std::int64_t>();
        record.compositeType = static_cast<AssetBundleExportType>(reader.Read<std::int32_t>());
        record.dependencies = readList(readName);
        // A record that was cut short must not reach Add; the line after the loop reports it.
        if (!isSound()) break;
        if (Status added = Add(std::move(record)); !added) return added;
    }
    return isSound() ? Status(kDone) : Fail("the index is damaged");
}

Status AssetBundleDataReader::Add(AssetBundleData record) {
    // Init makes the full name a path below the cache and server folders, so it must not lead out
    // of them.
    for (const std::string& name : {record.fullName, record.shortName}) {
        if (!BundleNames::StaysInFolder(name)) return Fail("\"{}\" is no name for a bundle", name);
    }
    // A file that the game could not fetch or read back is as wrong as one of a negative size.
    if (record.size < 0 || record.size > static_cast<std::int64_t>(Files::kLargestFile))
        return Fail("{} is said to be {} bytes, not 0 to {}", record.fullName, record.size,
                    Files::kLargestFile);
    // The check comes before the insertion, so the map stops at 4096 records; once full, it also
    // refuses a record that would only replace another.
    if (mInfoMap.size() == kMaxRecords) return Fail("the index has too many records");
    mDependencyCount += record.dependencies.size();
    if (mDependencyCount > kMaxDependencies) return Fail("the index has too many dependencies");
    // Checksums are compared as the files' own are written.
    record.md5 = ToLower(record.md5);
    record.Init();
    mShortName2FullName.emplace(record.shortName, record.fullName);
    const std::string key = record.fullName;
    mInfoMap[key] = std::move(record);
    return kDone;
}

Status AssetBundleDataReader::Analyze() {
    for (auto& [fullName, record] : mInfoMap) {
        record.dependList.clear();
        for (const std::string& name : record.dependencies) {
            const AssetBundleData* dependency = GetAssetBundleInfo(name);
            if (!dependency) return Fail("{} needs {}, which the index lacks", fullName, name);
            record.dependList.push_back(dependency);
        }
    }
    // Such a bundle would wait for itself to load, for ever.
    std::map<const AssetBundleData*, bool> isOpen;
    // The marks are shared by all the starts, so a record that is done is not walked again.
    for (const auto& [fullName, record] : mInfoMap) {
        if (LeadsBack(record, isOpen)) return Fail("{} needs itself, through what it depends on", fullName);
    }
    return kDone;
}

const AssetBundleData* AssetBundleDataReader::GetAssetBundleInfo(std::string_view fullName) const {
    const auto found = mInfoMap.find(fullName);
    return found == mInfoMap.end() ? nullptr : &found->second;
}

std::string AssetBundleDataReader::GetFullName(std::string_view shortName) const {
    const auto found = mShortName2FullName.find(shortName);
    return found == mShortName2FullName.end() ? std::string() : found->second;
}

const AssetBundleData* AssetBundleDataReader::GetAssetBundleInfoByShortName(
    std::string_view shortName) const {
    return GetAssetBundleInfo(GetAssetBundleName(shortName));
}

std::string AssetBundleDataReader::GetAssetBundleName(std::string_view shortName) const {
    // Only the asked name is lowered; Add keeps the index's short names as written, so they have
    // to be in lower case to be found.
    return GetFullName(ToLower(shortName));
}

BundleRecords AssetBundleDataReader::GetAssetAndAllDep(std::string_view shortName) const {
    const AssetBundleData* record = GetAssetBundleInfoByShortName(shortName);
    if (!record) return {};
    BundleRecords list{record};
    // The record itself counts as seen from the start. If A needs B and C, and B needs D, the list
    // is A, B, D, C.
    std::set seen{record};
    CollectDependencies(*record, list, seen);
    return list;
}

}  // namespace quintrel
