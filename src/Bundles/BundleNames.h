// What content files and their folders are called, on the server and in the cache. The packer reads
// this too. docs/content.md shows the whole tree.
#pragma once

#include <algorithm>

#include "Tools/Parse.h"

namespace quintrel::BundleNames {

/// Below the server's base; "_" and the name of a release folder follow.
inline constexpr std::string_view kResourceRoot = "Android/RES";
inline constexpr std::string_view kTestFolder = "Test";
inline constexpr std::string_view kReleaseFolder = "Release";

inline constexpr std::string_view kVersionFolder = "Version";
inline constexpr std::string_view kVersionFile = "VersionData.txt";
inline constexpr std::string_view kIndexFolder = "UpdateInfo";
/// The index travels as the one entry of a bundle.
inline constexpr std::string_view kIndexFile = "updatefilesbin.txt.ab";
inline constexpr std::string_view kIndexEntry = "updatefilesbin.txt";
inline constexpr std::string_view kBundleFolder = "AssetBundles";
/// Of a name in the index, in bytes.
inline constexpr std::size_t kMaxLength = 240;

inline std::string ConvertToABName(std::string_view assetPath) {
    return ToLower(ReplaceAll(ReplaceAll(ReplaceAll(assetPath, "\\", "."), "/", "."), " ", "_"));
}

/// The file name under which an asset is looked for first.
inline std::string FileOf(std::string_view assetPath) {
    return ConvertToABName(assetPath) + ".ab";
}

/// Whether a name, joined to a folder, stays below that folder.
inline bool StaysInFolder(std::string_view name) {
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\'; };
    const auto leadsAway = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
    return name.size() <= kMaxLength && std::ranges::none_of(name, isOdd) &&
           std::ranges::none_of(Split(name, '/'), leadsAway);
}

}  // namespace quintrel::BundleNames
