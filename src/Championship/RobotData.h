// A simulated opponent, and the saved form of a roster of them. Its gold has two parts: one follows the
// levels that the player wins, the other the wall clock.
#pragma once

#include "Championship/LeagueTables.h"
#include "Engine/Core/DateTime.h"

namespace quintrel {

struct RobotData {
    /// Also the index of its row in the league's table.
    int id = 0;
    std::string name;
    int profile = 0;
    /// A file time.
    std::int64_t start_time = 0;
    /// How much of the level clock it has taken into account, and the gold from that.
    int level_count = 0;
    int ball_count = 0;
    /// The gold from the time since its start; worked out afresh by every update.
    int time_ball_count = 0;
    /// Minutes between two time gains; 0 stands for those of its row.
    float increase_time = 0;

    int GoldCount() const { return ball_count + time_ball_count; }
    DateTime StartTime() const;
    void UpdateGoldBall();

    /// Stands higher in the standings.
    bool operator<(const RobotData& other) const;
};

using Roster = std::vector<RobotData>;

/// Always in the latest version.
Bytes WriteRoster(const Roster& roster);
/// Refuses a roster that is cut short, or does not suit a league of `rowCount` robots.
Result<Roster> ReadRoster(ByteView bytes, int version, int rowCount);

}  // namespace quintrel
