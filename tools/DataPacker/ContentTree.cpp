/*
 * Turns folders of source files into the tree that the content server offers. PackContent reads
 * the folders into ContentBundles, and WriteContentTree makes the packed files, the index over
 * them and the version file in memory before it writes the same content below the test and release
 * roots. The sorted map of files ties the steps together, because the index refers to a file by
 * its place in that map. Failures come back as a Status or Result and end the work at once.
 */
#include "DataPacker/ContentTree.h"

#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/BundleNames.h"
#include "Engine/Services/Crypto.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Json.h"
#include "Tools/Binary.h"

namespace quintrel {
namespace {

using namespace BundleNames;

constexpr std::string_view kDependenciesFile = "_dependencies.txt";
/// Few enough for any JSON reader to keep the number exact.
constexpr std::size_t kVersionBytes = 6;

/// By file name.
using BundleFiles = std::map<std::string, Bytes>;

Path RootOf(const Path& base, std::string_view folder) {
    return base / fmt::format("{}_{}", kResourceRoot, folder);
}

// The order in which a directory is listed is unspecified, so sorting keeps the index, and the
// version made from it, the same from one run to the next. A folder that cannot be opened gives an
// empty list and no error.
std::vector<Path> SortedListing(const Path& folder) {
    std::error_code error;
    std::vector<Path> paths{std::filesystem::directory_iterator(folder, error), {}};
    std::ranges::sort(paths);
    return paths;
}

// Writes the length in bytes, not characters, seven bits at a time from the lowest, with the high
// bit set while more follow. A length of 300 becomes 0xAC 0x02, and an empty string is a single
// zero byte.
void AppendString(Bytes& bytes, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

Result<BundleFiles> MakeFiles(const std::vector<ContentBundle>& bundles) {
    BundleFiles files;
    for (const ContentBundle& bundle : bundles) {
        Result<Bytes> bytes = Bundle::Write(bundle.Entries);
        if (!bytes) return Fail("{}: {}", bundle.ShortName, bytes.Error());
        if (bytes->size() > Files::kLargestFile) return Fail("{} is too large", bundle.ShortName);
        // The key is the file name, so two short names that FileOf maps to the same file are
        // refused as well.
        if (!files.emplace(FileOf(bundle.ShortName), std::move(*bytes)).second) {
            return Fail("two bundles are called {}", bundle.ShortName);
        }
    }
    return files;
}

/// The byte form.
Result<Bytes> MakeIndex(const std::vector<ContentBundle>& bundles, const BundleFiles& files) {
    // Gives a bundle's place in the sorted list of names written below. For an unknown name it
    // would give the number of files, a place past the end, so dependencies are looked up before
    // they are placed.
    const auto placeOf = [&](std::string_view name) {
        return std::distance(files.begin(), files.find(FileOf(name)));
    };
    const ByteView magic = AsBytes(AssetBundleDataBinaryReader::kMagic);
    Bytes index(magic.begin(), magic.end());
    AppendBinary<std::int32_t>(index, files.size());
    for (const auto& [name, bytes] : files) AppendString(index, name);

    for (const ContentBundle& bundle : bundles) {
        const Bytes& file = files.at(FileOf(bundle.ShortName));
        AppendString(index, bundle.ShortName);
        AppendBinary<std::int32_t>(index, placeOf(bundle.ShortName));
        AppendString(index, ToLower(bundle.ShortName));
        // The digest covers the packed bytes, so a change within a bundle changes the index even
        // if its size stays the same, and with it the version.
        AppendString(index, Crypto::ToHex(Crypto::Md5(file)));
        AppendBinary<std::int32_t>(index, 1);  // The save flag: to be downloaded.
        AppendBinary<std::int64_t>(index, file.size());
        AppendBinary<std::int32_t>(index, static_cast<int>(AssetBundleExportType::Standalone));
        AppendBinary<std::int32_t>(index, bundle.Dependencies.size());
        for (const std::string& name : bundle.Dependencies) {
            if (!files.contains(FileOf(name)))
                return Fail("{} needs {}, which is no bundle", bundle.ShortName, name);
            AppendBinary<std::int32_t>(index, placeOf(name));
        }
    }
    return index;
}

/// Reads the index back as the game will, which refuses bundles that need themselves.
Status CheckIndex(ByteView index) {
    const auto reader = AssetBundleDataReader::FromBytes(index);
    return reader ? Status(kDone) : Failure{reader.Error()};
}

std::string MakeVersionFile(ByteView index, int dataFolder) {
    const Bytes digest = Crypto::Sha256(index);
    std::int64_t version = 0;
    // Puts the first bytes of the digest together with the highest first: 0x01 followed by 0x02
    // gives 0x0102, which is 258.
    for (std::size_t at = 0; at < kVersionBytes; ++at) version = version << 8 | digest[at];
    // Players learn of another data folder only together with a new version.
    const Json file{{"version", version + dataFolder},
                    {"version_dic", {{"base", std::to_string(dataFolder)}}}};
    return file.dump(2) + "\n";
}

Status WriteBundles(const Path& folder, const BundleFiles& files) {
    for (const auto& [name, bytes] : files) {
        if (Status written = WritePacked(folder / name, bytes); !written) return written;
    }
    // Old files are removed after the new ones are written, so a failed write leaves them in
    // place.
    for (const Path& file : SortedListing(folder)) {
        if (files.contains(file.filename())) continue;
        if (Status removed = Files::Delete(file); !removed) return removed;
    }
    return kDone;
}

Result<ContentBundle> ReadBundle(const Path& source, std::set<Path>& filesRead) {
    ContentBundle bundle{source.filename()};
    for (const Path& file : is_directory(source) ? SortedListing(source) : std::vector{source}) {
        Result<Bytes> bytes = Files::ReadBytes(file);
        if (!bytes) return Failure{bytes.Error()};
        filesRead.insert(file);
        const std::string name = file.filename();
        if (name != kDependenciesFile) {
            // The entry named like the bundle goes to the front wherever the sorting put it,
            // because the first entry is the main object. The others keep their sorted order.
            const auto place = name == bundle.ShortName ? bundle.Entries.begin() : bundle.Entries.end();
            bundle.Entries.insert(place, {name, std::move(*bytes)});
            continue;
        }
        // Blank lines are skipped and blanks around a name are dropped, which also takes care of a
        // carriage return if TrimBlanks counts it as one.
        for (const std::string_view line : Split(AsText(*bytes), '\n')) {
            if (!TrimBlanks(line).empty()) bundle.Dependencies.emplace_back(TrimBlanks(line));
        }
    }
    return bundle;
}

}  // namespace

Path VersionFileOf(const Path& base) {
    return RootOf(base, kReleaseFolder) / kVersionFolder / kVersionFile;
}

Status WriteContentTree(const Path& base, const std::vector<ContentBundle>& bundles, int dataFolder) {
    const Result<BundleFiles> files = MakeFiles(bundles);
    // Everything that can be refused is checked before the first write, so bad input leaves the
    // existing tree as it was.
    if (!files) return Failure{files.Error()};
    const Result<Bytes> index = MakeIndex(bundles, *files);
    if (!index) return Failure{index.Error()};
    if (Status sound = CheckIndex(*index); !sound) return sound;
    const Result<Bytes> indexFile = Bundle::Write({{std::string(kIndexEntry), *index}});
    if (!indexFile) return Failure{indexFile.Error()};
    const std::string version = MakeVersionFile(*index, dataFolder);

    // In this order, so that a tree which is being served never announces what it lacks.
    for (const std::string_view folder : {kTestFolder, kReleaseFolder}) {
        const Path root = RootOf(base, folder);
        const Path data = root / std::to_string(dataFolder);
        // Each step runs only if the one before it succeeded. The test root comes first, so a
        // failure there leaves the release root untouched.
        Status written = WriteBundles(data / kBundleFolder, *files);
        if (written) written = WritePacked(data / kIndexFolder / kIndexFile, *indexFile);
        if (written) written = WritePacked(root / kVersionFolder / kVersionFile, AsBytes(version));
        if (!written) return written;
    }
    return kDone;
}

Result<std::vector<ContentBundle>> ReadBundleFolder(const Path& folder, std::set<Path>& filesRead) {
    std::vector<ContentBundle> bundles;
    for (const Path& source : SortedListing(folder)) {
        Result<ContentBundle> bundle = ReadBundle(source, filesRead);
        if (!bundle) return Failure{bundle.Error()};
        bundles.push_back(std::move(*bundle));
    }
    // A missing folder ends up here too, since its listing is empty. Without this, a mistyped path
    // would pack a tree without its bundles.
    if (bundles.empty()) return Fail("{} holds no bundles", folder.string());
    return bundles;
}

Status PackContent(PackJob& job) {
    std::vector<ContentBundle> bundles;
    for (const Path& folder : job.Sources) {
        auto found = ReadBundleFolder(folder, job.AlsoRead);
        if (!found) return Failure{found.Error()};
        std::ranges::move(*found, std::back_inserter(bundles));
    }
    // The bundles of the separate folders go in as one list, so a name used in two folders is
    // found as a duplicate and a bundle may depend on one from another folder.
    return WriteContentTree(job.Output, bundles);
}

}  // namespace quintrel
