// Sends the record of a finished level to the host's collector.
#pragma once

#include <string>

namespace quintrel::BQManager {

/// The fields are named, and ordered, as the collector receives them.
struct Success {
    std::string level_type;
    int ball_level = 0;
    int ball_difficulty = 0;
    /// In seconds.
    int time = 0;
    int moves = 0;
    int add_use = 0;
    int withdraw_use = 0;
    int restart_times = 0;
    bool is_skip = false;
    std::string ABversion;
};

void LogSuccessEvent(const Success& data);

}  // namespace quintrel::BQManager
