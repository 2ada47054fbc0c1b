#include "Engine/Services/Files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Services/Store.h"

namespace quintrel::Files {
namespace {

namespace fs = std::filesystem;

// Below a root a link is never followed, and a pipe or a device cannot keep an open waiting: the
// file is looked at before it is read, and only a plain one is.
constexpr int kRootFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int kOutsideReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
/// Exclusive: a draft is always a file of this write's own, never one that was lying there.
constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
/// As the system's own tools make them; the umask takes away the rest.
constexpr mode_t kFolderMode = 0777;
constexpr mode_t kFileMode = 0666;

constexpr std::string_view kDraftEnding = ".part";
/// NAME.aside, then NAME.aside-2 and so on: whatever was in the way is kept, never replaced.
constexpr std::string_view kAsideEnding = ".aside";
constexpr int kMostAsides = 100;
/// A folder that someone else keeps removing or replacing is given up on after this many tries.
constexpr int kFolderTries = 3;

/// An open file or folder, closed with it.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    ~Descriptor() {
        if (IsOpen()) close(mDescriptor);
    }
    Descriptor(Descriptor&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(mDescriptor, other.mDescriptor);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return mDescriptor; }
    bool IsOpen() const { return mDescriptor >= 0; }
    /// Answers 0, or the error with which the last writes failed.
    int Close() { return close(std::exchange(mDescriptor, -1)) == 0 ? 0 : errno; }

private:
    int mDescriptor;
};

Failure Cannot(std::string_view verb, const fs::path& path, int error) {
    return Fail("cannot {} {}: {}", verb, path.string(), std::generic_category().message(error));
}

Failure Cannot(std::string_view verb, const fs::path& path, std::error_code error) {
    return Fail("cannot {} {}: {}", verb, path.string(), error.message());
}

/// A full disk, a quota used up and the process's limit on the size of a file all leave no room: the write
/// fails whole, what was there stays, and it may go through once there is room again. Past the limit the
/// system would end the process by a signal, which the program is to have set aside.
Failure CannotWrite(const fs::path& path, int error) {
    if (error == EFBIG) {
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        return Fail("no room to write {}: no file may grow past {} KiB, the limit set on this process",
                    path.string(), limit.rlim_cur >> 10);
    }
    if (error == ENOSPC || error == EDQUOT) {
        return Fail("no room to write {}: {}", path.string(), std::generic_category().message(error));
    }
    return Cannot("write", path, error);
}

Failure NamesNothing(const Place& place) {
    return Fail("{} names no file below {}", place.Below().string(), place.Root().string());
}

bool IsPlainName(const fs::path& part) {
    return !part.empty() && part != "." && part != ".." && !part.has_root_path();
}

/// Renames without ever replacing what is at `to`, and without following a link at either name; false
/// with EEXIST when something is there.
bool RenameIfFree(int folder, const char* from, const char* to) {
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A disk that cannot rename that way: a second name, which fails where one is taken, then the first
    // one taken away. A folder can have no second name, so for one it is looked at first, with the
    // small chance of a race.
    if (linkat(folder, from, folder, to, 0) == 0) return unlinkat(folder, from, 0) == 0;
    if (errno != EPERM) return false;
    struct stat status {};
    if (fstatat(folder, to, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return renameat(folder, from, folder, to) == 0;
}

bool RenameIfFree(const Descriptor& folder, const std::string& from, const std::string& to) {
    return RenameIfFree(folder.Get(), from.c_str(), to.c_str());
}

/// Moves whatever is at `name` out of the way, to a free name beside it. It is not deleted: a link
/// that the player made to keep the cache elsewhere, or a file of theirs, is still there to be found.
Status SetAside(const Descriptor& folder, const std::string& name, const fs::path& shown) {
    for (int count = 1; count <= kMostAsides; ++count) {
        std::string aside = fmt::format("{}{}", name, kAsideEnding);
        if (count > 1) aside += fmt::format("-{}", count);
        if (RenameIfFree(folder, name, aside)) {
            LogWarning("{} is not the game's own, and is set aside as {}", shown.string(), aside);
            return kDone;
        }
        if (errno != EEXIST) return Cannot("set aside", shown, errno);
    }
    return Fail("cannot set aside {}: every name for it is taken", shown.string());
}

Result<Descriptor> OpenRoot(const fs::path& root, bool make) {
    Descriptor folder(open(root.c_str(), kRootFlags));
    if (!folder.IsOpen() && errno == ENOENT && make) {
        if (Status made = CreateFolder(root); !made) return Failure{made.Error()};
        folder = Descriptor(open(root.c_str(), kRootFlags));
    }
    if (!folder.IsOpen()) return Cannot("open", root, errno);
    return folder;
}

/// For a root that is not there yet: the nearest folder above it, which it would be made in.
Result<Descriptor> OpenAbove(fs::path root) {
    Result<Descriptor> folder = Fail("{} is not there", root.string());
    while (!folder && root.has_relative_path()) {
        root = root.parent_path();
        folder = OpenRoot(root.empty() ? fs::path(".") : root, false);
    }
    return folder;
}

/// A real folder, whatever was in its place before.
Result<Descriptor> MakeFolder(const Descriptor& parent, const fs::path& name, const fs::path& shown) {
    int error = 0;
    for (int attempt = 0; attempt < kFolderTries; ++attempt) {
        Descriptor folder(openat(parent.Get(), name.c_str(), kFolderFlags));
        if (folder.IsOpen()) return folder;
        error = errno;
        // A link is ELOOP; a file, a pipe or a link with O_DIRECTORY is ENOTDIR.
        if (error == ELOOP || error == ENOTDIR) {
            if (Status aside = SetAside(parent, name.string(), shown); !aside) return Failure{aside.Error()};
        } else if (error != ENOENT) {
            break;
        }
        if (mkdirat(parent.Get(), name.c_str(), kFolderMode) != 0 && errno != EEXIST) {
            error = errno;
            break;
        }
    }
    return Cannot("create", shown, error);
}

enum class Walk {
    /// Only folders that are there.
    Read,
    /// Folders are made, and whatever is in their place set aside.
    Make,
    /// As deep as real folders go: where the file would be written, as far as anything is there yet.
    Nearest,
};

/// Opens the root as it is found, and then each folder below it without following a link.
Result<Descriptor> OpenFolder(const fs::path& root, const fs::path& below, Walk walk) {
    Result<Descriptor> folder = OpenRoot(root, walk == Walk::Make);
    if (!folder && walk == Walk::Nearest) return OpenAbove(root);
    fs::path reached = root;
    for (const fs::path& part : below) {
        if (!folder) break;
        reached /= part;
        if (walk == Walk::Make) {
            folder = MakeFolder(*folder, part, reached);
            continue;
        }
        Descriptor next(openat(folder->Get(), part.c_str(), kFolderFlags));
        if (next.IsOpen()) {
            folder = std::move(next);
        } else if (walk == Walk::Read) {
            folder = Cannot("open the folder", reached, errno);
        } else {
            break;
        }
    }
    return folder;
}

Result<Descriptor> OpenFolderOf(const Place& file, Walk walk) {
    if (!file.NamesFile()) return NamesNothing(file);
    return OpenFolder(file.Root(), file.Below().parent_path(), walk);
}

Result<struct stat> StatusOf(const Place& file) {
    const Result<Descriptor> folder = OpenFolderOf(file, Walk::Read);
    if (!folder) return Failure{folder.Error()};
    struct stat status {};
    if (fstatat(folder->Get(), file.Name().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Cannot("read", file.Path(), errno);
    return status;
}

Failure NotPlain(const fs::path& file) {
    return Fail("cannot read {}: it is not a plain file", file.string());
}

/// Opened as `flags` say, with the reason taken before anything else can change it.
Result<Descriptor> OpenToRead(int folder, const fs::path& name, int flags, const fs::path& shown) {
    Descriptor file(openat(folder, name.c_str(), flags));
    if (!file.IsOpen()) return Cannot("read", shown, errno);
    return file;
}

Result<Bytes> ReadOpened(const Result<Descriptor>& opened, const fs::path& shown, std::size_t limit) {
    if (!opened) return Failure{opened.Error()};
    const Descriptor& file = *opened;
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) return Cannot("read", shown, errno);
    if (!S_ISREG(status.st_mode)) return NotPlain(shown);
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return Cannot("read", shown, EFBIG);
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return Cannot("read", shown, errno);
        // The file has shrunk since it was measured.
        if (read == 0) break;
        done += static_cast<std::size_t>(read);
    }
    bytes.resize(done);
    return bytes;
}

Result<std::string> TextOf(const Result<Bytes>& bytes) {
    if (!bytes) return Failure{bytes.Error()};
    return std::string(WithoutByteOrderMark(AsText(*bytes)));
}

Status RoomIn(const Descriptor& folder, const Place& file, std::uintmax_t bytes) {
    struct statvfs disk {};
    if (fstatvfs(folder.Get(), &disk) != 0) return Cannot("measure the free space for", file.Path(), errno);
    const std::uintmax_t available = std::uintmax_t{disk.f_bavail} * disk.f_frsize;
    const auto reserve = static_cast<std::uintmax_t>(Store::kReserveBytes);
    if (available >= reserve && available - reserve >= bytes) return kDone;
    return Fail("{} would leave less than {} KiB free on the disk, which has {} KiB", file.Name(),
                reserve >> 10, available >> 10);
}

/// Removes an old draft, as a name and no more: unlinking a link leaves its target alone.
Status ClearDraft(const Descriptor& folder, const std::string& draft, const fs::path& shown) {
    if (unlinkat(folder.Get(), draft.c_str(), 0) == 0 || errno == ENOENT) return kDone;
    if (errno == EISDIR || errno == EPERM) return SetAside(folder, draft, shown);
    return Cannot("remove", shown, errno);
}

/// Written in full and on the disk, so that what is renamed into place is whole even after a crash.
Status WriteDraft(const Descriptor& folder, const std::string& draft, std::string_view text,
                  const fs::path& shown) {
    Descriptor file(openat(folder.Get(), draft.c_str(), kDraftFlags, kFileMode));
    if (!file.IsOpen()) return CannotWrite(shown, errno);
    while (!text.empty()) {
        const ssize_t written = write(file.Get(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return CannotWrite(shown, errno);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fsync(file.Get()) != 0) return CannotWrite(shown, errno);
    if (const int error = file.Close(); error != 0) return CannotWrite(shown, error);
    return kDone;
}

/// A link or a pipe at the name is replaced, never followed; a folder there is set aside.
Status PutInPlace(const Descriptor& folder, const std::string& draft, const Place& file) {
    const std::string name = file.Name();
    if (renameat(folder.Get(), draft.c_str(), folder.Get(), name.c_str()) == 0) return kDone;
    if (errno != EISDIR) return CannotWrite(file.Path(), errno);
    if (Status aside = SetAside(folder, name, file.Path()); !aside) return aside;
    if (renameat(folder.Get(), draft.c_str(), folder.Get(), name.c_str()) == 0) return kDone;
    return CannotWrite(file.Path(), errno);
}

}  // namespace

Place::Place(fs::path root, const fs::path& below) : mRoot(std::move(root)), mIsSound(!mRoot.empty()) {
    *this = *this / below;
}

Place Place::operator/(const fs::path& more) const {
    Place place = *this;
    for (const fs::path& part : more) {
        place.mIsSound = place.mIsSound && IsPlainName(part);
        if (place.mIsSound) place.mBelow /= part;
    }
    return place;
}

bool Exists(const Place& file) {
    const Result<struct stat> status = StatusOf(file);
    return status && S_ISREG(status->st_mode);
}

Result<std::uintmax_t> Size(const Place& file) {
    const Result<struct stat> status = StatusOf(file);
    if (!status) return Failure{status.Error()};
    if (!S_ISREG(status->st_mode)) return NotPlain(file.Path());
    return static_cast<std::uintmax_t>(status->st_size);
}

Result<Bytes> ReadBytes(const Place& file, std::size_t limit) {
    const Result<Descriptor> folder = OpenFolderOf(file, Walk::Read);
    if (!folder) return Failure{folder.Error()};
    const fs::path shown = file.Path();
    return ReadOpened(OpenToRead(folder->Get(), file.Name(), kReadFlags, shown), shown, limit);
}

Result<std::string> ReadText(const Place& file, std::size_t limit) {
    return TextOf(ReadBytes(file, limit));
}

Status CheckRoom(const Place& file, std::uintmax_t bytes) {
    const Result<Descriptor> folder = OpenFolderOf(file, Walk::Nearest);
    if (!folder) return Failure{folder.Error()};
    return RoomIn(*folder, file, bytes);
}

Status Write(const Place& file, ByteView bytes) {
    return Write(file, AsText(bytes));
}

Status Write(const Place& file, std::string_view text) {
    // Before anything is made: not even a folder takes the save's room.
    if (Status room = CheckRoom(file, text.size()); !room) return room;
    const Result<Descriptor> folder = OpenFolderOf(file, Walk::Make);
    if (!folder) return Failure{folder.Error()};
    const std::string draft = file.Name() + std::string(kDraftEnding);
    const fs::path shownDraft = file.Path().string() + std::string(kDraftEnding);
    Status written = ClearDraft(*folder, draft, shownDraft);
    if (written) written = WriteDraft(*folder, draft, text, file.Path());
    if (written) written = PutInPlace(*folder, draft, file);
    if (!written) unlinkat(folder->Get(), draft.c_str(), 0);
    return written;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

Result<std::uintmax_t> Size(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return Cannot("read", file, error);
    return size;
}

Status CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Cannot("create", folder, error);
    return kDone;
}

std::error_code MoveToFreeName(const fs::path& from, const fs::path& to) {
    if (RenameIfFree(AT_FDCWD, from.c_str(), to.c_str())) return {};
    return {errno, std::generic_category()};
}

Status Delete(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) return Cannot("delete", file, error);
    return kDone;
}

Result<Bytes> ReadBytes(const fs::path& file, std::size_t limit) {
    return ReadOpened(OpenToRead(AT_FDCWD, file, kOutsideReadFlags, file), file, limit);
}

Result<std::string> ReadText(const fs::path& file, std::size_t limit) {
    return TextOf(ReadBytes(file, limit));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace quintrel::Files
