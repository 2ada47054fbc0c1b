// A bundle is a zip file of named entries; the first is its main object. Entries are only ever read
// into memory, so their names never become paths.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"
#include "Engine/Services/Files.h"

namespace quintrel {

struct BundleEntry {
    std::string Name;
    Bytes Data;
};

class Bundle {
public:
    /// A room's scene with its atlases and their pages has the most: up to 37. Ours have up to 6.
    static constexpr int kMaxEntries = 64;

    /// Fails on damage, two entries of one name among it, and on more than kMaxEntries entries.
    static Result<std::unique_ptr<Bundle>> FromBytes(Bytes bytes);
    /// The file is read at once, so it may be replaced while the bundle is open.
    static Result<std::unique_ptr<Bundle>> FromFile(const std::filesystem::path& file);
    static Result<std::unique_ptr<Bundle>> FromFile(const Files::Place& file);
    /// The same entries always give the same bytes. There must be at least one.
    static Result<Bytes> Write(const std::vector<BundleEntry>& entries);
    ~Bundle();

    /// In the order of the file; never empty.
    const std::vector<std::string>& Names() const { return mNames; }
    const std::string& MainName() const { return mNames.front(); }
    bool Contains(std::string_view name) const;
    /// Fails for an entry that is missing, damaged or longer than `limit` bytes. Any thread may read.
    Result<Bytes> Read(std::string_view name, std::size_t limit = Files::kLargestFile) const;

private:
    struct Archive;

    Bundle();
    static Result<std::unique_ptr<Bundle>> FromRead(Result<Bytes> bytes, const std::filesystem::path& file);

    std::unique_ptr<Archive> mArchive;
    std::vector<std::string> mNames;
};

}  // namespace quintrel
