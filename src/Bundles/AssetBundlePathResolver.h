// Where bundles and their index lie: in the cache below the data folder, and as packaged copies.
#pragma once

#include "Bundles/BundleNames.h"
#include "Engine/Core/Application.h"

namespace quintrel::AssetBundlePathResolver {

// A cache folder is made by the first file that is written into it.

inline std::filesystem::path BundleCacheDir() {
    return App().DataFolder() / BundleNames::kBundleFolder;
}

inline std::filesystem::path UpdateFileCacheDir() {
    return App().DataFolder() / BundleNames::kIndexFolder;
}

inline std::filesystem::path CachedIndexFile() {
    return UpdateFileCacheDir() / BundleNames::kIndexFile;
}

inline std::filesystem::path GetBundleStreamFile(std::string_view path) {
    return App().PackagedFolder() / BundleNames::kBundleFolder / path;
}

inline std::filesystem::path GetUpdateInfoStreamFile(std::string_view path) {
    return App().PackagedFolder() / BundleNames::kIndexFolder / path;
}

}  // namespace quintrel::AssetBundlePathResolver
