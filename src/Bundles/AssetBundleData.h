// One record of the bundle index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintrel {

/// Only Root changes anything: its file is closed as soon as its main object is loaded.
enum class AssetBundleExportType { Asset = 1, Root = 2, RootAsset = 3, Standalone = 4 };

struct AssetBundleData {
    /// What the game asks for, in lower case.
    std::string shortName;
    /// The bundle's file name, and the record's key.
    std::string fullName;
    /// Of the file, in lower-case hexadecimal.
    std::string md5;
    std::string assetPath;
    AssetBundleExportType compositeType = AssetBundleExportType::Asset;
    /// Full names.
    std::vector<std::string> dependencies;
    int saveFlag = 0;
    /// Of the file, in bytes.
    std::int64_t size = 0;
    /// The records of `dependencies`, for as long as the index lives.
    std::vector<const AssetBundleData*> dependList;
    /// Below the bundle folder of the server, and that of the cache.
    std::string FolderPathName;

    void Init() { FolderPathName = fullName; }
    bool IsNeedDownload() const { return saveFlag > 0; }
};

using BundleRecords = std::vector<const AssetBundleData*>;

}  // namespace quintrel
