// Where bundles and their index lie: in the cache below the data folder, and as packaged copies.
#pragma once

#include "Bundles/BundleNames.h"
#include "Engine/Core/Application.h"
#include "Engine/Services/Files.h"

namespace quintrel::AssetBundlePathResolver {

// A cache folder is made by the first file that is written into it.

inline Files::Place BundleCacheDir() {
    return Files::Place(App().DataFolder(), BundleNames::kBundleFolder);
}

inline Files::Place UpdateFileCacheDir() {
    return Files::Place(App().DataFolder(), BundleNames::kIndexFolder);
}

inline Files::Place CachedIndexFile() {
    return UpdateFileCacheDir() / BundleNames::kIndexFile;
}

inline std::filesystem::path GetBundleStreamFile(std::string_view path) {
    return App().PackagedFolder() / BundleNames::kBundleFolder / path;
}

inline std::filesystem::path GetUpdateInfoStreamFile(std::string_view path) {
    return App().PackagedFolder() / BundleNames::kIndexFolder / path;
}

}  // namespace quintrel::AssetBundlePathResolver
