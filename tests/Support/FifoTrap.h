// A named pipe where a file belongs. Whoever opens it without care waits for the other end: a game
// whose main thread did so would freeze. So that a test fails rather than hangs, the trap opens the
// other end itself every so often, drains what is written into it, and tells whether anyone was caught.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace quintrel {

class FifoTrap {
public:
    /// Longer than any frame may take.
    static constexpr auto kPatience = std::chrono::seconds(1);

    explicit FifoTrap(std::filesystem::path path) : mPath(std::move(path)) {
        struct stat status {};
        mIsSet = mkfifo(mPath.c_str(), 0600) == 0 && lstat(mPath.c_str(), &status) == 0;
        mInode = status.st_ino;
        if (mIsSet) mWatch = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }

    bool IsSet() const { return mIsSet; }
    /// Someone opened it and sat waiting, or wrote into it.
    bool HasCaught() const { return mHasCaught; }

private:
    static constexpr int kDrainMilliseconds = 100;

    void Watch(const std::stop_token& stop) {
        for (auto next = std::chrono::steady_clock::now() + kPatience; !stop.stop_requested();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() < next) continue;
            next += kPatience;
            if (!IsStillThere()) return;
            Release();
        }
    }

    /// The game may have replaced it, and then it is no trap of ours.
    bool IsStillThere() const {
        struct stat status {};
        return lstat(mPath.c_str(), &status) == 0 && S_ISFIFO(status.st_mode) && status.st_ino == mInode;
    }

    void Release() {
        // A writer end opens at once only while a reader is there, waiting.
        if (const int writer = open(mPath.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
            mHasCaught = true;
            close(writer);
        }
        // And a reader end lets a waiting writer go on, which then writes.
        const int reader = open(mPath.c_str(), O_RDONLY | O_NONBLOCK);
        if (reader < 0) return;
        pollfd poll{reader, POLLIN, 0};
        std::array<char, 4096> buffer{};
        while (::poll(&poll, 1, kDrainMilliseconds) > 0 && read(reader, buffer.data(), buffer.size()) > 0) {
            mHasCaught = true;
        }
        close(reader);
    }

    std::filesystem::path mPath;
    bool mIsSet = false;
    ino_t mInode = 0;
    std::atomic<bool> mHasCaught = false;
    std::jthread mWatch;
};

}  // namespace quintrel
