#include "Host/Desktop/ProcessLimits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quintrel {
namespace {

constexpr rlim_t kMiB = rlim_t{1} << 20;
/// Measured with the allocator's arenas kept few and the GL driver given no thread: a start takes some
/// 380 MiB at any window size, and play a room's pictures more. Below, the driver or a library crashes.
constexpr rlim_t kLeastAddressSpace = 512 * kMiB;
/// What each thread given to the GL driver adds: the stacks of the two that it starts for it.
constexpr rlim_t kAddressSpaceADriverThread = 16 * kMiB;
/// Left to itself the allocator reserves 64 MiB of address space for each thread that allocates, and the
/// software GL driver starts two threads for each core: that alone can pass a limit of 2 GiB.
constexpr int kArenasUnderLimit = 2;

/// Under a limit on the user's threads, this many are left to the game (fonts, pictures, sound, name lookups)
/// and to those that the libraries start for a moment, besides the game's own.
constexpr long kThreadsLeftToTheGame = 6;
/// A limit this high leaves room enough, and the processes of the user are not counted.
constexpr rlim_t kAmpleThreads = 4096;
/// The software GL driver starts two threads for each of these: one to draw with, one to compute.
constexpr const char* kDriverThreads = "LP_NUM_THREADS";

/// The soft limit, or nothing where none is set.
std::optional<rlim_t> LimitOf(int resource) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return limit.rlim_cur;
}

/// Made before the handler is set, which may only write it.
std::array<char, 256> gCrashWords{};
std::size_t gCrashWordsLength = 0;

void SayAndLeave(int) {
    static_cast<void>(write(STDERR_FILENO, gCrashWords.data(), gCrashWordsLength));
    _exit(EXIT_FAILURE);
}

/// What the limit on threads counts: every thread of every process of the user, this one's too.
long ThreadsOfUser(uid_t user) {
    long threads = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.front()))) continue;
        std::ifstream status(entry.path() / "status");
        long owner = -1, count = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("Uid:")) owner = std::strtol(line.c_str() + 4, nullptr, 10);
            if (line.starts_with("Threads:")) count = std::strtol(line.c_str() + 8, nullptr, 10);
        }
        if (owner == static_cast<long>(user)) threads += count;
    }
    return threads;
}

/// The GL driver starts two threads for each core, each with a stack of its own. Under a tight limit on the
/// user's threads it would take the last that the game needs, and that a library (the fonts' among them)
/// cannot do without; under a limit on the address space, their stacks alone would pass it. It is given
/// what is left over, none at the least, when it draws on the game's thread.
void LeaveThreadsToTheGame() {
    // What the player asked of the driver stands.
    if (std::getenv(kDriverThreads)) return;
    const long cores = std::max(1U, std::thread::hardware_concurrency());
    long threads = cores;
    const std::optional<rlim_t> users = LimitOf(RLIMIT_NPROC);
    // Root is not held to it.
    if (users && *users < kAmpleThreads && geteuid() != 0) {
        const long room = static_cast<long>(*users) - ThreadsOfUser(getuid()) - kThreadsLeftToTheGame;
        threads = std::min(threads, room / 2);
    }
    if (const std::optional<rlim_t> space = LimitOf(RLIMIT_AS)) {
        const rlim_t spare = *space - std::min(*space, kLeastAddressSpace);
        threads = std::min(threads, static_cast<long>(spare / kAddressSpaceADriverThread));
    }
    if (threads < cores) setenv(kDriverThreads, std::to_string(std::max(threads, 0L)).c_str(), 0);
}

}  // namespace

void MeetProcessLimits() {
    std::signal(SIGXFSZ, SIG_IGN);
    LeaveThreadsToTheGame();
#ifdef __GLIBC__
    if (LimitOf(RLIMIT_AS)) mallopt(M_ARENA_MAX, kArenasUnderLimit);
#endif
}

Status CheckAddressSpace() {
    const std::optional<rlim_t> limit = LimitOf(RLIMIT_AS);
    if (!limit || *limit >= kLeastAddressSpace) return kDone;
    return Fail(
        "The address space of the game is limited to {} MiB (ulimit -v), and it needs at least {} MiB",
        *limit / kMiB, kLeastAddressSpace / kMiB);
}

std::string LimitsInForce() {
    std::vector<std::string> limits;
    if (const auto size = LimitOf(RLIMIT_FSIZE))
        limits.push_back(fmt::format("files of {} KiB at most", *size >> 10));
    if (const auto space = LimitOf(RLIMIT_AS))
        limits.push_back(fmt::format("{} MiB of address space", *space / kMiB));
    // Root is not held to it, and most systems set one too high to matter.
    if (const auto threads = LimitOf(RLIMIT_NPROC); threads && *threads < kAmpleThreads && geteuid() != 0)
        limits.push_back(fmt::format("{} processes and threads for the user", *threads));
    if (limits.empty()) return {};
    return fmt::format("The system limits the game to {}.", fmt::join(limits, ", "));
}

CrashNamesLimit::CrashNamesLimit(const char* doing) {
    const std::optional<rlim_t> limit = LimitOf(RLIMIT_AS);
    if (!limit) return;
    const auto words = fmt::format_to_n(gCrashWords.data(), gCrashWords.size() - 1,
                                        "quintrel: {} failed within the address-space limit of {} MiB "
                                        "(ulimit -v)\n",
                                        doing, *limit / kMiB);
    // What did not fit is cut off, not read past the end.
    gCrashWordsLength = std::min(static_cast<std::size_t>(words.size), gCrashWords.size() - 1);
    struct sigaction action {};
    action.sa_handler = SayAndLeave;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &action, &mEarlier[i]);
    mArmed = true;
}

CrashNamesLimit::~CrashNamesLimit() {
    if (!mArmed) return;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &mEarlier[i], nullptr);
}

}  // namespace quintrel
