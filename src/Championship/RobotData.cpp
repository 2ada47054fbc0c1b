#include "Championship/RobotData.h"

#include <cmath>

#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Data/GlobalData.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

namespace quintrel {
namespace {

constexpr int kMinutesInHour = 60, kMinutesInDay = 1440;
/// Once its row's gains are used up, a robot still gains on every so many steps of the level clock.
constexpr int kLateGainInterval = 10;

int RandomGain() {
    return App().GetRandom().Range(1, 5);
}

int GainAtLevel(const LeagueRobotData& row, int level) {
    const int beyondRow = level - row.LevelTimes() * row.levelLimit;
    if (beyondRow > 0) return beyondRow % kLateGainInterval == 0 ? RandomGain() : 0;
    if (level % row.levelLimit != 0) return 0;
    const std::vector<int> gains = row.LevelBallCountList();
    const int gain = gains[(level / row.levelLimit - 1) % Count(gains)];
    return gain != 0 ? gain : RandomGain();
}

/// A robot joins its league as it begins, or in a weekly league on one of its later days. A start beyond
/// that was taken from a clock that was ahead and has been set back since: as with every saved moment,
/// the robot is then taken to have joined at the league's start, which is never later than now.
std::int64_t JoiningTime(std::int64_t saved) {
    namespace Data = ChampionshipData;
    const Clock& clock = App().GetClock();
    const std::int64_t leagueStart = Data::LeagueStartTime.FileTime().value_or(clock.FileTimeNow());
    const std::int64_t latest = Data::IsWeekly() ? clock.ToFileTime(Data::LeagueEndTime()) : leagueStart;
    return saved > latest ? leagueStart : saved;
}

}  // namespace

DateTime RobotData::StartTime() const {
    return App().GetClock().FromFileTime(start_time).value_or(DateTime::Min());
}

void RobotData::UpdateGoldBall() {
    const LeagueRobotData& row = ChampionshipTool::GetLeagueRobotDataByID(id);
    const int levelClock = ChampionshipData::LeagueLevelCount();
    while (level_count < levelClock) ball_count += GainAtLevel(row, ++level_count);

    start_time = JoiningTime(start_time);
    const auto minutes = static_cast<float>(App().GetClock().SinceFileTime(start_time).TotalMinutes());
    if (minutes <= 0) return;
    const float step = increase_time > 0 ? increase_time : row.minute;
    const int cap = ChampionshipData::League() == kHourLeague ? kMinutesInHour : row.day * kMinutesInDay;
    time_ball_count =
        row.ball * static_cast<int>(std::floor(std::min(static_cast<float>(cap), minutes) / step));
}

bool RobotData::operator<(const RobotData& other) const {
    return GoldCount() != other.GoldCount() ? GoldCount() > other.GoldCount() : id < other.id;
}

Bytes WriteRoster(const Roster& roster) {
    Bytes bytes;
    AppendBinary<std::uint8_t>(bytes, roster.size());
    for (const RobotData& robot : roster) {
        AppendBinary<std::uint8_t>(bytes, robot.id);
        AppendName(bytes, robot.name);
        AppendBinary<std::uint8_t>(bytes, robot.profile);
        AppendBinary<std::int32_t>(bytes, robot.ball_count);
        AppendBinary<std::int32_t>(bytes, robot.level_count);
        AppendBinary<std::int64_t>(bytes, robot.start_time);
        AppendFloat(bytes, robot.increase_time);
    }
    return bytes;
}

Result<Roster> ReadRoster(ByteView bytes, int version, int rowCount) {
    BinaryReader reader(bytes);
    Roster roster(reader.Read<std::uint8_t>());
    if (roster.empty() || Count(roster) > rowCount) return Fail("the roster has {} robots", roster.size());
    for (RobotData& robot : roster) {
        robot.id = reader.Read<std::uint8_t>();
        robot.name = ReadName(reader);
        robot.profile = reader.Read<std::uint8_t>();
        robot.ball_count = reader.Read<std::int32_t>();
        robot.level_count = reader.Read<std::int32_t>();
        robot.start_time = reader.Read<std::int64_t>();
        if (version == GlobalData::CHAMPIONSHIP_SAVE_VERSION) robot.increase_time = ReadFloat(reader);
        if (robot.id >= rowCount || robot.level_count < 0) return Fail("robot {} cannot be", robot.id);
    }
    if (reader.IsCutShort()) return Fail("the roster is cut short");
    return roster;
}

}  // namespace quintrel
