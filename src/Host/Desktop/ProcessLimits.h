// The limits that the system sets on the process (ulimit, prlimit), met with play or with words that name
// them. A write past the limit on a file's size fails as a full disk does, and the save keeps what it had.
// A start that fails under a limit says which limits were set; an address space too small for the graphics
// driver is refused up front, and one that the driver still crashes in while the window is made is named
// by the crash's last words, instead of a bare signal.
#pragma once

#include <array>
#include <csignal>
#include <string>

#include "Engine/Core/Result.h"

namespace quintrel {

/// Before anything else of the game runs, while it has one thread: sets SIGXFSZ aside, so that a write
/// past the limit on a file's size fails with EFBIG; has the allocator keep few arenas under a limit on
/// the address space; and under a tight limit on threads, leaves the GL driver only those that the game
/// can spare.
void MeetProcessLimits();

/// Fails, naming the limit, when the address space is limited below what any start needs.
Status CheckAddressSpace();

/// The limits set that could have made a start fail, as words to add to its reason; empty when none is.
std::string LimitsInForce();

/// While it lives, and only under a limit on the address space, a crash ends the process with a line on
/// stderr that names the limit and an exit code above 0. For what a library does at start.
class CrashNamesLimit {
public:
    explicit CrashNamesLimit(const char* doing);
    ~CrashNamesLimit();
    CrashNamesLimit(const CrashNamesLimit&) = delete;
    CrashNamesLimit& operator=(const CrashNamesLimit&) = delete;

private:
    static constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

    std::array<struct sigaction, kCrashSignals.size()> mEarlier{};
    bool mArmed = false;
};

}  // namespace quintrel
