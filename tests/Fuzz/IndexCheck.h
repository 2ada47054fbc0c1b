// What both forms of the bundle index promise once they have been read: names that stay in their folder,
// sizes that can be, and dependencies that resolve and unfold with each record once.
#pragma once

#include <set>

#include "Bundles/AssetBundleDataReader.h"
#include "Bundles/BundleNames.h"
#include "Engine/Services/Bundle.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {

inline void CheckRecord(const AssetBundleDataReader& index, const AssetBundleData& record) {
    Expect(BundleNames::StaysInFolder(record.fullName) && BundleNames::StaysInFolder(record.shortName),
           "the names of a record stay in their folder");
    Expect(record.size >= 0 && record.FolderPathName == record.fullName,
           "a record is ready for its download");
    Expect(record.dependList.size() == record.dependencies.size(), "every dependency is resolved");
    for (std::size_t at = 0; at < record.dependList.size(); ++at) {
        Expect(record.dependList[at] && record.dependList[at]->fullName == record.dependencies[at],
               "a dependency is the record of its name");
    }
    const BundleRecords unfolded = index.GetAssetAndAllDep(record.shortName);
    Expect(std::set(unfolded.begin(), unfolded.end()).size() == unfolded.size(),
           "a record and all that it needs list each record once");
    std::vector<const AssetBundleData*> needed(record.dependList.begin(), record.dependList.end());
    for (std::set<const AssetBundleData*> seen; !needed.empty();) {
        const AssetBundleData* next = needed.back();
        needed.pop_back();
        Expect(next != &record, "no record needs itself");
        if (seen.insert(next).second)
            needed.insert(needed.end(), next->dependList.begin(), next->dependList.end());
    }
}

/// Reads the index, and checks the record of every name that it might know.
inline void CheckIndex(ByteView bytes, const std::vector<std::string>& names) {
    const auto index = AssetBundleDataReader::FromBytes(bytes);
    if (!index) return;
    for (const std::string& name : names) {
        if (const AssetBundleData* record = (*index)->GetAssetBundleInfo(name)) CheckRecord(**index, *record);
        if (const AssetBundleData* record = (*index)->GetAssetBundleInfoByShortName(name))
            CheckRecord(**index, *record);
    }
}

/// The index of the content that the build made.
inline Bytes BuiltIndex() {
    const auto files =
        FilesEndingIn(ReleaseContent(), std::string("/") + std::string(BundleNames::kIndexFile));
    const auto bundle = files.empty() ? Fail("no index") : Bundle::FromFile(files.front());
    const Result<Bytes> index = bundle ? (*bundle)->Read(BundleNames::kIndexEntry) : Failure{bundle.Error()};
    return index ? *index : Bytes();
}

}  // namespace quintrel::fuzz
