#include "Engine/Services/Bundle.h"

#include <zip.h>

#include <ctime>
#include <mutex>

#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The bytes must outlive it.
Source SourceOver(ByteView bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a share of the source.
Zip OpenZip(const Source& source, int flags) {
    Zip zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (zip) zip_source_keep(source.get());
    return zip;
}

/// A zip file stores local time, so this stamp gives the same bytes in every time zone.
std::time_t FixedStamp() {
    std::tm noon{.tm_hour = 12, .tm_mday = 15, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool AddEntry(zip_t* zip, const BundleEntry& entry) {
    Source data = SourceOver(entry.Data);
    const zip_int64_t index = zip_file_add(zip, entry.Name.c_str(), data.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) return false;
    static_cast<void>(data.release());
    return zip_file_set_mtime(zip, index, FixedStamp(), 0) == 0;
}

Result<Bytes> ReadSource(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        return Fail("the bundle is empty");
    Bytes bytes(stat.size);
    const bool whole = zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(source);
    if (!whole) return Fail("cannot read the bundle back");
    return bytes;
}

}  // namespace

struct Bundle::Archive {
    Bytes Data;
    Zip Handle{nullptr, zip_discard};
    /// A texture's pages may be read while it is decoded ahead, and one archive takes one reader at a time.
    std::mutex Reading;
};

Bundle::Bundle() : mArchive(std::make_unique<Archive>()) {}

Bundle::~Bundle() = default;

Result<std::unique_ptr<Bundle>> Bundle::FromBytes(Bytes bytes) {
    std::unique_ptr<Bundle> bundle(new Bundle);
    Archive& archive = *bundle->mArchive;
    archive.Data = std::move(bytes);
    archive.Handle = OpenZip(SourceOver(archive.Data), ZIP_RDONLY);
    const zip_int64_t count = archive.Handle ? zip_get_num_entries(archive.Handle.get(), 0) : 0;
    if (count <= 0) return Fail("not a bundle");
    if (count > kMaxEntries) return Fail("a bundle of {} entries, more than {}", count, kMaxEntries);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(archive.Handle.get(), index, ZIP_FL_ENC_RAW);
        std::string name = stored ? stored : "";
        // An entry is found by its name, so a second of one name would be hidden by the first, or stand in
        // for it, as whoever reads the file chooses.
        if (bundle->Contains(name)) return Fail("two entries are named {}", name);
        bundle->mNames.push_back(std::move(name));
    }
    return bundle;
}

Result<std::unique_ptr<Bundle>> Bundle::FromFile(const std::filesystem::path& file) {
    return FromRead(Files::ReadBytes(file), file);
}

Result<std::unique_ptr<Bundle>> Bundle::FromFile(const Files::Place& file) {
    return FromRead(Files::ReadBytes(file), file.Path());
}

Result<std::unique_ptr<Bundle>> Bundle::FromRead(Result<Bytes> bytes, const std::filesystem::path& file) {
    if (!bytes) return Failure{bytes.Error()};
    auto bundle = FromBytes(std::move(*bytes));
    if (!bundle) return Fail("{}: {}", file.string(), bundle.Error());
    return bundle;
}

Result<Bytes> Bundle::Write(const std::vector<BundleEntry>& entries) {
    if (entries.empty()) return Fail("a bundle needs a main object");
    const Source output = SourceOver({});
    Zip zip = OpenZip(output, ZIP_TRUNCATE);
    if (!zip) return Fail("cannot start a bundle");
    for (const BundleEntry& entry : entries) {
        if (!AddEntry(zip.get(), entry))
            return Fail("cannot add {}: {}", entry.Name, zip_strerror(zip.get()));
    }
    if (zip_close(zip.get()) != 0) return Fail("cannot write the bundle: {}", zip_strerror(zip.get()));
    static_cast<void>(zip.release());
    return ReadSource(output.get());
}

bool Bundle::Contains(std::string_view name) const {
    return std::ranges::find(mNames, name) != mNames.end();
}

Result<Bytes> Bundle::Read(std::string_view name, std::size_t limit) const {
    const std::scoped_lock reading(mArchive->Reading);
    zip_t* zip = mArchive->Handle.get();
    const zip_uint64_t index = std::ranges::find(mNames, name) - mNames.begin();
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0) return Fail("the bundle has no {}", name);
    // The size that the archive declares is checked before anything is made of it.
    if ((stat.valid & ZIP_STAT_SIZE) == 0) return Fail("{} has no size", name);
    if (stat.size > limit) return Fail("{} is too large: {} bytes, more than {}", name, stat.size, limit);

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    Bytes bytes(stat.size);
    // Reading on to the end has the checksum compared, and shows an entry longer than it claims.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return Fail("{} is damaged", name);
    }
    return bytes;
}

}  // namespace quintrel
