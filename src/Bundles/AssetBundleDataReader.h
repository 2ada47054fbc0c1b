// The bundle index: every downloadable bundle with its checksum and what it depends on. It comes as
// lines ("ABDT") or as bytes ("ABDB"); docs/content.md describes both.
#pragma once

#include <map>
#include <memory>

#include "Bundles/AssetBundleData.h"
#include "Engine/Core/Result.h"
#include "Engine/Services/Bundle.h"

namespace quintrel {

/// Reads the line form.
class AssetBundleDataReader {
public:
    /// Dependencies are followed by recursion, so their chains must end somewhere.
    static constexpr std::size_t kMaxRecords = 4096;
    /// Of all records together. Each takes four bytes of an index, and a whole name in memory.
    static constexpr std::size_t kMaxDependencies = 4 * kMaxRecords;

    /// Reads whichever form the bytes have.
    static Result<std::unique_ptr<AssetBundleDataReader>> FromBytes(ByteView index);
    /// The same for the bundle that the index travels in.
    static Result<std::unique_ptr<AssetBundleDataReader>> FromBundle(
        const Result<std::unique_ptr<Bundle>>& bundle);
    virtual ~AssetBundleDataReader() = default;

    /// Fails on damage, on a dependency that has no record or that leads back to its record, and on a
    /// name that leads out of its folder. Checksums are kept in lower case, however they were written.
    Status Read(ByteView bytes);

    // Lookups answer null, or an empty text or list, for a name that is not there.

    const AssetBundleData* GetAssetBundleInfo(std::string_view fullName) const;
    /// The one lookup that does not lower-case the short name.
    std::string GetFullName(std::string_view shortName) const;
    const AssetBundleData* GetAssetBundleInfoByShortName(std::string_view shortName) const;
    std::string GetAssetBundleName(std::string_view shortName) const;
    /// The record, then all that it needs: depth first, each once.
    BundleRecords GetAssetAndAllDep(std::string_view shortName) const;

protected:
    virtual Status ReadRecords(ByteView bytes);
    /// The first record with a short name keeps it; the last with a full name replaces the others.
    Status Add(AssetBundleData record);

private:
    Status Analyze();

    std::map<std::string, AssetBundleData, std::less<>> mInfoMap;
    std::map<std::string, std::string, std::less<>> mShortName2FullName;
    std::size_t mDependencyCount = 0;
};

/// Reads the byte form.
class AssetBundleDataBinaryReader final : public AssetBundleDataReader {
public:
    static constexpr std::string_view kMagic = "ABDB";

protected:
    Status ReadRecords(ByteView bytes) override;
};

}  // namespace quintrel
