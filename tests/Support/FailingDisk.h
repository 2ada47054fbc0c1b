// A disk of ext4 in a file, mounted on a folder for as long as it lives, that the kernel turns read-only
// when it meets an error, as it does a real disk's on the first sign of damage. Mounting takes root.
#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quintrel {

class FailingDisk {
public:
    explicit FailingDisk(std::filesystem::path folder) : mFolder(std::move(folder)) {
        std::filesystem::create_directories(mFolder);
        const std::string image = mFolder.string() + ".img";
        mIsMounted =
            Run(fmt::format("truncate -s 16M '{0}' && mkfs.ext4 -q -F '{0}' && "
                            "mount -o loop,errors=remount-ro '{0}' '{1}'",
                            image, mFolder.string()));
    }
    ~FailingDisk() {
        if (mIsMounted) Run(fmt::format("umount -l '{}'", mFolder.string()));
        std::error_code error;
        std::filesystem::remove(mFolder.string() + ".img", error);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    bool IsMounted() const { return mIsMounted; }

    /// Reports an error of the file system to the kernel, which turns the disk read-only at once: every
    /// write from then on fails, to files that are open as well.
    bool Fail() const {
        return Run(fmt::format(
            "echo damaged > /sys/fs/ext4/$(basename $(findmnt -n -o SOURCE '{}'))/trigger_fs_error",
            mFolder.string()));
    }

private:
    static bool Run(const std::string& command) {
        return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0;
    }

    std::filesystem::path mFolder;
    bool mIsMounted = false;
};

}  // namespace quintrel
