// Whole files in and out. Nothing here throws: a failure comes back with the path and the reason.
//
// The game writes only below a folder of its own, its data folder, and only through a Place: the
// folder itself is taken as it is found, through a link if it is one, but nothing below it is ever
// followed. A link, a file or a pipe where a folder belongs is set aside and a real folder made, a
// file is written as a new draft beside its final name and renamed over it, and every write leaves
// the save its reserve of free space. Nothing is opened in a way that could wait: a pipe or a device
// reads as no file at all.
#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel::Files {

/// Of any file that the game reads, fetches, or unpacks from a bundle: the bundle index takes no record of
/// a larger one, a download stops past it, and a save is copied no further. Our largest bundle has 1.5 MB.
inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;

/// A file or folder below a root folder that the game keeps for itself, such as its data folder.
/// `Place(App().DataFolder()) / "AssetBundles" / name`. Below the root, each part must be a plain
/// name: a place that would lead out of its root names nothing, and every use of it fails.
class Place {
public:
    Place() = default;
    explicit Place(std::filesystem::path root, const std::filesystem::path& below = {});

    Place operator/(const std::filesystem::path& more) const;

    const std::filesystem::path& Root() const { return mRoot; }
    const std::filesystem::path& Below() const { return mBelow; }
    /// The whole path, for messages and for those that only read it.
    std::filesystem::path Path() const { return mRoot / mBelow; }
    /// The last part: the file's name.
    std::string Name() const { return mBelow.filename().string(); }
    /// False when it leads out of its root, or names the root itself.
    bool NamesFile() const { return mIsSound && !mBelow.empty(); }

private:
    std::filesystem::path mRoot;
    std::filesystem::path mBelow;
    bool mIsSound = false;
};

// Below a root: nothing is followed, and only a plain file counts as one.

bool Exists(const Place& file);
Result<std::uintmax_t> Size(const Place& file);
/// A file longer than `limit` bytes is refused.
Result<Bytes> ReadBytes(const Place& file, std::size_t limit = kLargestFile);
/// Without its byte-order mark, if it has one.
Result<std::string> ReadText(const Place& file, std::size_t limit = kLargestFile);

/// Fails when writing that many bytes to the file would leave less than the save's reserve free on its
/// disk. A file that it replaces is not counted, since the new one is written in full beside it first.
Status CheckRoom(const Place& file, std::uintmax_t bytes);

/// The one way to write: makes the folders and replaces the file in one step, so that a reader sees
/// the old bytes or the new, and checks the room first. A missing root is made as `CreateFolder` does.
Status Write(const Place& file, ByteView bytes);
Status Write(const Place& file, std::string_view text);

// Anywhere else, such as the read-only folders that ship with the game: paths are taken as they are
// found, links and all, but a pipe or a device still reads as no file.

bool Exists(const std::filesystem::path& path);
Result<std::uintmax_t> Size(const std::filesystem::path& file);
/// With its parents; a folder that exists is fine. For a root, such as the data folder itself.
Status CreateFolder(const std::filesystem::path& folder);
/// Renames a file, a link or a folder without following a link, and never over anything: an error of
/// `file_exists` when something has the new name.
std::error_code MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file that does not exist is fine.
Status Delete(const std::filesystem::path& file);
Result<Bytes> ReadBytes(const std::filesystem::path& file, std::size_t limit = kLargestFile);
Result<std::string> ReadText(const std::filesystem::path& file, std::size_t limit = kLargestFile);

std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace quintrel::Files
