/*
 * Runs a league from its start to its settlement. The tables are loaded once into application
 * state, and the roster beside them is read from the save when first asked for, or drawn afresh
 * from the table rows of the stored league. Updates bring the robots' gold up to the present, sort
 * them and save them. Settle ranks the player against that roster, moves the counters and the
 * tier, and only then starts the next league, whose roster is drawn from those new values.
 */
#include "Championship/ChampionshipTool.h"

#include "Championship/ChampionshipData.h"
#include "Data/UserData.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/Resources.h"
#include "Tools/DataTool.h"

namespace quintrel::ChampionshipTool {
namespace {

namespace Data = ChampionshipData;

constexpr Saved<std::string> kSavedRoster{"Championship"};
/// A finish at this rank or better raises the tier; any other lowers it.
constexpr int kLastRisingRank = 20;

/// The packer has checked the tables, so one that cannot be read means a broken installation.
template <class Row>
LeagueTable<Row> LoadTable(std::string_view name) {
    // An error from any of the three steps ends up in `table`. The caller then gets an empty
    // table, for which RowsOfLeague returns no rows.
    const auto stored = App().GetResources().LoadBytes(fmt::format("Data/Championship/{}", name));
    const Result<Bytes> plain = stored ? DataTool::Decrypt(*stored) : Fail("it is missing");
    auto table = plain ? ReadLeagueTable<Row>(*plain) : Failure{plain.Error()};
    if (table) return std::move(*table);
    LogError("The league table {} cannot be read: {}", name, table.Error());
    return {};
}

struct Tables {
    LeagueTable<LeagueRobotData> Robots = LoadTable<LeagueRobotData>("LeagueData");
    LeagueTable<LeagueRankData> Ranks = LoadTable<LeagueRankData>("RankData");
    LeagueTable<std::string> Names = LoadTable<std::string>("LeagueNameData");
};

struct RosterState {
    Roster Robots;
};

const Tables& GetTables() {
    return App().State<Tables>();
}

Roster& Robots() {
    return App().State<RosterState>().Robots;
}

/// None before the first league.
template <class Row>
const std::vector<Row>& RowsOfLeague(const LeagueTable<Row>& table) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Row> kNoRows;
    const int league = Data::DataLeague();
    return league >= 1 && league <= Count(table) ? table[league - 1] : kNoRows;
}

/// Both ends included.
int RandomFromTo(int low, int high) {
    return App().GetRandom().Range(low, high + 1);
}

// Numbered names are redrawn until they differ from the player's and from each other. The rest
// come from one group of nicknames, chosen by the number of settled leagues: with 5 groups, league
// count 7 picks group 2. That group must hold at least `count` less the numbered names.
std::vector<std::string> DrawNames(int count) {
    const int numbered = RandomFromTo(kMinNumberedRobots, kMaxNumberedRobots);
    const std::string playerName = Data::PlayerName();
    std::vector<std::string> names;
    while (Count(names) < numbered) {
        std::string name = Data::RandomPlayerName();
        if (name != playerName && std::ranges::count(names, name) == 0) names.push_back(std::move(name));
    }
    const auto& groups = GetTables().Names;
    // A copy, since each drawn nickname is erased to keep it from coming up twice, and the table
    // must stay whole for later leagues.
    std::vector<std::string> nicknames =
        groups.at(static_cast<unsigned>(Data::LeagueCount()) % groups.size());
    while (Count(names) < count) {
        const auto drawn = nicknames.begin() + RandomFromTo(0, Count(nicknames) - 1);
        names.push_back(*drawn);
        nicknames.erase(drawn);
    }
    std::vector<std::string> shuffled;
    for (std::string& name : names) {
        shuffled.insert(shuffled.begin() + RandomFromTo(0, Count(shuffled) - 1), std::move(name));
    }
    return shuffled;
}

/// The minutes that a robot waits longer between its gains.
int TierBonus() {
    switch (Data::PlayerLevel()) {
        case 1: return RandomFromTo(16, 20);
        case 2: return RandomFromTo(8, 14);
        default: return RandomFromTo(0, 6);
    }
}

/// In a weekly league the robots join on different days.
DateTime RobotStart(const LeagueRobotData& row) {
    if (!Data::IsWeekly()) return Data::LeagueStartTime();
    // A larger `day` narrows the choice: a row with day 2 starts 0 to 4 days after Monday 08:00,
    // one with day 6 on that Monday itself. Some starts may therefore still lie ahead.
    return Data::WeekStart(App().GetClock().Now()).AddDays(RandomFromTo(0, kDaysInWeek - 1 - row.day));
}

void ReadRobotData() {
    // The row count of the stored league goes along with the saved format, so the roster is read
    // against the table it has to match.
    auto roster = ReadRoster(DataTool::DecryptToBytes(kSavedRoster()), Data::ChampionshipSaveVersion(),
                             Count(RowsOfLeague(GetTables().Robots)));
    if (roster) {
        Robots() = std::move(*roster);
    } else {
        CreateNewChampionshipRobot();
    }
}

}  // namespace

void InitData() {
    GetTables();
}

const LeagueRobotData& GetLeagueRobotDataByID(int id) {
    return RowsOfLeague(GetTables().Robots).at(id);
}

const std::vector<LeagueRankData>& GetLeagueRankDataList() {
    return RowsOfLeague(GetTables().Ranks);
}

const LeagueRankData& GetLeagueRankDataByID(int id) {
    return GetLeagueRankDataList().at(id);
}

const Roster& GetChampionshipRobot(bool update) {
    if (Robots().empty()) ReadRobotData();
    if (update) UpdateRobotData();
    return Robots();
}

const RobotData* GetRobotDataByID(int id) {
    // Sorting moves the robots about, so an id is no index into the roster and has to be searched
    // for. Only a roster that is already loaded is searched; GetChampionshipRobot loads it.
    const auto found = std::ranges::find(Robots(), id, &RobotData::id);
    return found == Robots().end() ? nullptr : &*found;
}

const Roster& CreateNewChampionshipRobot() {
    Roster& roster = Robots();
    roster.clear();
    const auto& rows = RowsOfLeague(GetTables().Robots);
    // Without rows the roster stays empty, and the one in the save is not overwritten.
    if (rows.empty()) return roster;
    const std::vector<std::string> names = DrawNames(Count(rows));
    for (int id = 0; id < Count(rows); ++id) {
        // The id is the robot's row in the table and stays with it through every sort. In tier 1,
        // a row with 10 minutes gives an increase_time of 26 to 30.
        roster.push_back({.id = id,
                          .name = names[id],
                          .profile = RandomFromTo(0, Data::kPortraitCount - 1),
                          .start_time = App().GetClock().ToFileTime(RobotStart(rows[id])),
                          .increase_time = rows[id].minute + static_cast<float>(TierBonus())});
    }
    // A game that is killed must not pair this league with the last one's opponents.
    SaveRobotData();
    return roster;
}

void UpdateRobotData() {
    for (RobotData& robot : Robots()) robot.UpdateGoldBall();
    // GoldLeagueBank walks the roster from the front and relies on this order to find the player's
    // place.
    std::sort(Robots().begin(), Robots().end());
    // Some gains are drawn by chance: unsaved, they would come out differently after a restart.
    SaveRobotData();
}

void SaveRobotData() {
    if (Data::League() == 0 || Robots().empty()) return;
    kSavedRoster.Set(DataTool::EncryptToString(WriteRoster(Robots())));
    // Saved together with the roster, because ReadRobotData needs the version to read it back.
    Data::ChampionshipSaveVersion.Set(GlobalData::CHAMPIONSHIP_SAVE_VERSION);
}

std::string GetChampionshipRemainTimeStr() {
    // Shows the two largest units and drops the rest: 26 hours give "1d 2h", and 90 minutes give
    // "1h 30m".
    const TimeSpan left = Data::LeagueEndTime() - App().GetClock().Now();
    if (left <= TimeSpan{}) return "00:00";
    if (left.Days() > 0) return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{}h {}m", left.Hours(), left.Minutes());
    return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

bool IsLeagueOver() {
    return App().GetClock().Now() >= Data::LeagueEndTime();
}

void StartLeague() {
    // The league and its start time come before the roster, which takes its rows from the one and
    // the robots' start times from the other.
    Data::League.Set(kGoldLeague);
    Data::LeagueStartTime.Set(App().GetClock().Now());
    CreateNewChampionshipRobot();
}

int RewardPropType() {
    return Data::LeagueCount() % 2;
}

Settlement Settle() {
    const auto isAhead = [gold = Data::GoldBall()](const RobotData& robot) {
        return robot.GoldCount() > gold;
    };
    // The number of robots with strictly more gold is also the player's row in the rank table:
    // with 4 ahead, row 4 counted from 0. A tie goes to the player, as in GoldLeagueBank.
    const auto robotsAhead = static_cast<int>(std::ranges::count_if(GetChampionshipRobot(true), isAhead));
    // Taken before anything below changes, since the prop type depends on LeagueCount and the tier
    // is about to move.
    Settlement result{.League = Data::League(),
                      .Rank = GetLeagueRankDataByID(robotsAhead),
                      .PropType = RewardPropType(),
                      .Tier = Data::PlayerLevel()};

    Data::LeagueCount.Add(1);
    Data::LeagueLevelCount.Set(0);
    Data::GoldBall.Set(0);
    // Has to follow the reset of GoldBall, because this write ignores its argument and copies
    // GoldBall.
    Data::GoldBallShow.Set(0);
    // Rank 20 raises the tier and rank 21 lowers it; the clamp keeps a tier 3 player who rises at
    // 3.
    const int tier = result.Tier + (result.Rank.rank > kLastRisingRank ? -1 : 1);
    Data::PlayerLevel.Set(std::clamp(tier, Data::kLowestTier, Data::kHighestTier));
    // Comes after the new tier and league count, which set the robots' waiting times and their
    // group of nicknames.
    StartLeague();
    result.NextLeague = Data::League();

    UserData::Coin.Add(result.Rank.coin);
    (result.PropType == 1 ? UserData::AddProp : UserData::BackProp).Add(result.Rank.item);
    return result;
}

}  // namespace quintrel::ChampionshipTool
