// A disk of its own, in memory, mounted on a folder for as long as it lives. Mounting takes root.
#pragma once

#include <fmt/format.h>
#include <sys/mount.h>

#include <filesystem>

namespace quintrel {

class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::string_view size) : mFolder(std::move(folder)) {
        std::filesystem::create_directories(mFolder);
        const std::string options = fmt::format("size={}", size);
        mIsMounted = mount("tmpfs", mFolder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mIsMounted) umount2(mFolder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return mIsMounted; }
    /// As when the player frees some room.
    bool Grow(std::string_view size) const {
        const std::string options = fmt::format("size={}", size);
        return mount("tmpfs", mFolder.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, options.c_str()) ==
               0;
    }

    /// As when the system finds it damaged, or it was mounted so.
    bool MakeReadOnly() const {
        return mount("tmpfs", mFolder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                     nullptr) == 0;
    }

private:
    std::filesystem::path mFolder;
    bool mIsMounted = false;
};

}  // namespace quintrel
