// Spreads independent jobs over a few threads.
#pragma once

#include <array>
#include <atomic>
#include <thread>

namespace quintrel {

/// Calls `job` with 0 to `count` - 1 in any order, and returns when all are done.
template <class Job>
void ForEachInParallel(int count, const Job& job) {
    constexpr int kThreads = 3;
    std::atomic<int> next = 0;
    std::array<std::jthread, kThreads> threads;
    for (std::jthread& thread : threads)
        thread = std::jthread([&] {
            for (int index = next++; index < count; index = next++) job(index);
        });
}

}  // namespace quintrel
