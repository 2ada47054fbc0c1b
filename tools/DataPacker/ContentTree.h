// Writes the content server's tree: bundles, their index and the version file, once for the test folder
// and once for the release folder. docs/content.md describes it.
#pragma once

#include "Engine/Services/Bundle.h"
#include "Packer/Command.h"

namespace quintrel {

struct ContentBundle {
    /// What the game asks for, such as "kitchen.prefab". Its ending is the kind of the main object.
    std::string ShortName;
    /// The first is the main object.
    std::vector<BundleEntry> Entries;
    /// The short names of the bundles whose entries it uses.
    std::vector<std::string> Dependencies;
};

/// Writes the tree below `base`, the folder that ends in "Quintrel", and removes the bundles that are
/// no longer listed. The version is a digest of the index, so it changes exactly when the content does.
/// Refuses a name that is unsafe or used twice, an unknown dependency and a cycle.
Status WriteContentTree(const Path& base, const std::vector<ContentBundle>& bundles, int dataFolder = 1);

/// The release folder's version file. It is written last, so a build step can name it as its output.
Path VersionFileOf(const Path& base);

/// A file is a bundle of one entry. A folder is a bundle of its files: the one named like the folder
/// comes first, and "_dependencies.txt" lists short names, one to a line.
Result<std::vector<ContentBundle>> ReadBundleFolder(const Path& folder, std::set<Path>& filesRead);

/// From folders of bundles to the tree below the job's output.
Status PackContent(PackJob& job);

}  // namespace quintrel
