/*
 * Keeps, for each key, a count of wrong answers and the time until which it is held back.
 */
#include "Download/RetrySchedule.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"

namespace quintrel {
namespace {

/// Past this many doublings the wait is the longest anyway.
constexpr int kMostDoublings = 16;

}  // namespace

void RetrySchedule::OnFailure(const std::string& key, HttpEnd end) {
    // These three ends leave an existing wait and its count as they are.
    if (end != HttpEnd::NoAnswer && end != HttpEnd::Success && end != HttpEnd::Pending) OnWrongAnswer(key);
}

void RetrySchedule::OnWrongAnswer(const std::string& key) {
    Wait& wait = mWaits[key];
    // The count is read before it is raised: the first wrong answer waits 5 seconds, the second
    // 10, and the seventh 5 * 64 = 320, the longest.
    const double seconds = kPlainWait * std::pow(2.0, std::min(wait.WrongAnswers, kMostDoublings));
    ++wait.WrongAnswers;
    wait.NextTry = App().Time() + std::min(seconds, kLongestWait);
}

bool RetrySchedule::IsHeldBack(const std::string& key) const {
    const auto found = mWaits.find(key);
    return found != mWaits.end() && App().Time() < found->second.NextTry;
}

}  // namespace quintrel
