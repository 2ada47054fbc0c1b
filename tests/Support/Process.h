// Another program, run by a test and ended with it.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Support/ScratchFolder.h"

namespace quintrel {

/// For what happens outside the test's virtual time. Throws after a minute.
inline void AwaitRealTime(const std::function<bool()>& condition, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class Process {
public:
    /// One command with its arguments, as a shell reads them. It runs in a folder of its own.
    explicit Process(const std::string& command) {
        const std::string script =
            fmt::format("cd '{}' && exec >output 2>&1 {}", (mFolder / "").string(), command);
        mId = fork();
        if (mId != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    ~Process() { End(SIGTERM); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for the end and answers the exit code; -1 when a signal has killed it.
    int Wait() {
        if (mId > 0) waitpid(std::exchange(mId, 0), &mStatus, 0);
        return WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : -1;
    }

    int End(int signal) {
        if (mId > 0) kill(mId, signal);
        return Wait();
    }

    /// All that it has printed, or what it has written to another file of its folder.
    std::string Output(std::string_view file = "output") const {
        const Result<std::string> text = Files::ReadText(mFolder / file);
        return text ? *text : std::string();
    }

private:
    ScratchFolder mFolder;
    pid_t mId;
    int mStatus = 0;
};

}  // namespace quintrel
