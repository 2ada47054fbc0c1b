// A device whose clock is wrong: preloaded into a program, this adds CLOCK_SHIFT_SECONDS to every reading
// of the wall clock that it takes, as though the time had been set so far ahead (or back, when negative).
// The clocks that count from the start of the machine are left as they are, as on a real device.
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

using ReadClock = int (*)(clockid_t, timespec*);

long long Shift() {
    const char* seconds = std::getenv("CLOCK_SHIFT_SECONDS");
    return seconds ? std::atoll(seconds) : 0;
}

bool IsWallClock(clockid_t id) {
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE;
}

}  // namespace

extern "C" int clock_gettime(clockid_t id, timespec* reading) {
    static const auto kRead = reinterpret_cast<ReadClock>(dlsym(RTLD_NEXT, "clock_gettime"));
    static const long long kShift = Shift();
    const int result = kRead(id, reading);
    if (result == 0 && IsWallClock(id)) reading->tv_sec += kShift;
    return result;
}
