/*
 * Checks the league against a clock that the tests move: when it ends, how robots gain gold, how
 * names, tables and the roster are stored, and what settling pays. Most tests start a league, set
 * the clock and read the robots, whose gold depends on the time and on the player's level clock.
 * Restart() shows what was really saved.
 */
#include <map>
#include <set>

#include "Championship/LeagueFixture.h"
#include "Data/UserData.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

namespace Data = ChampionshipData;
namespace Tool = ChampionshipTool;
using League = LeagueFixture;
using testing::ElementsAre;
using testing::MatchesRegex;

std::vector<std::string> Standings() {
    std::vector<std::string> lines;
    for (const RobotData& robot : Tool::GetChampionshipRobot(true)) {
        lines.push_back(fmt::format("{} {} {}", robot.name, robot.profile, robot.GoldCount()));
    }
    return lines;
}

TEST_F(League, EndsByTheRuleOfItsStoredNumber) {
    // Stored 1 lasts an hour, and stored 8 reads as 2 and lasts a day. The others here end at the
    // next Monday 08:00, so a start at 07:59 that day leaves one minute, and a start at 08:00
    // exactly a full week.
    struct Case {
        int Stored, Read;
        DateTime Start, End;
    };
    // The 10th of March 2025 is a Monday.
    for (const Case& league : std::vector<Case>{{1, 1, {2025, 3, 12, 12}, {2025, 3, 12, 13}},
                                                {8, 2, {2025, 3, 12, 12}, {2025, 3, 13, 12}},
                                                {5, 5, {2025, 3, 10, 7, 59}, {2025, 3, 10, 8}},
                                                {5, 5, {2025, 3, 10, 8}, {2025, 3, 17, 8}},
                                                {3, 3, {2025, 3, 12, 1}, {2025, 3, 17, 8}},
                                                {7, 7, {2025, 3, 16, 23}, {2025, 3, 17, 8}}}) {
        StartStoredLeague(league.Stored, league.Start);
        EXPECT_EQ(Data::League(), league.Read);
        EXPECT_EQ(Data::LeagueEndTime().Format(), league.End.Format());
        for (const RobotData& robot : Tool::GetChampionshipRobot(false)) {
            EXPECT_LT(robot.StartTime(), league.End);
            // A weekly league may have robots that began before the player joined, but not before
            // the week did.
            EXPECT_GE(robot.StartTime(), Data::IsWeekly() ? league.End.AddDays(-7) : league.Start);
        }
        Tool::Settle();
        // Whatever rule the old league had, the next one is stored as 8, the one-day league.
        EXPECT_EQ(Data::DataLeague(), 8);
    }
}

TEST_F(League, CountsDownInItsTwoLargestUnits) {
    EXPECT_EQ(Tool::GetChampionshipRemainTimeStr(), "00:00");
    Tool::StartLeague();
    // 88200 seconds are a day and half an hour, and the half hour is dropped: 1d 0h. A league past
    // its end reads like one that was never started.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {88'200, "1d 0h"}, {3'660, "1h 1m"}, {59, "0m 59s"}, {0, "00:00"}, {-5, "00:00"}}) {
        WallClock().Set(Data::LeagueEndTime().AddSeconds(-seconds));
        EXPECT_EQ(Tool::GetChampionshipRemainTimeStr(), text);
        EXPECT_EQ(Tool::IsLeagueOver(), text == "00:00");
    }
}

TEST_F(League, ANameIsGivenTrimmedAndCutBetweenCharacters) {
    const std::string given = Data::PlayerName();
    EXPECT_THAT(given, MatchesRegex("Player[0-9]{5}"));
    Data::PlayerName.Set("   ");
    EXPECT_EQ(App().GetStore().GetText("PlayerName"), given);
    Data::PlayerName.Set(" Zoë ");
    EXPECT_EQ(Data::PlayerName(), "Zoë");
    // Put into the store directly, past the setter, so the cut has to happen on reading. The emoji
    // must stay whole.
    App().GetStore().SetText("PlayerName", "ああああああああああ😀いう");
    EXPECT_EQ(Data::PlayerName(), "ああああああああああ😀");
}

TEST(LeagueFormats, TablesKeepTheirLayout) {
    const Bytes robots{1, 1, 0, 0, 0xA0, 0x40, 2, 1, 40, 3, 3, 3, 0, 5};
    const auto table = *ReadLeagueTable<LeagueRobotData>(robots);
    const LeagueRobotData& row = table[0][0];
    // LevelTimes() and the ball list are worked out from the row. Writing must put back the stored
    // values and not these, or the bytes would differ.
    EXPECT_EQ(std::tuple(row.id, row.minute, row.ball, row.day, row.LevelTimes(), row.levelLimit),
              std::tuple(1, 5.0f, 2, 1, 42, 3));
    EXPECT_THAT(row.LevelBallCountList(), ElementsAre(3, 0, 5, 3, 0, 5, 0));
    EXPECT_EQ(WriteLeagueTable(table), robots);

    const Bytes ranks{1, 2, 2, 0xF4, 0x01, 5, 0, 0xFF, 0xFF, 0};
    const auto places = *ReadLeagueTable<LeagueRankData>(ranks);
    EXPECT_EQ(std::tuple(places[0][1].rank, places[0][1].state, places[0][1].coin), std::tuple(2, -1, -1));
    EXPECT_EQ(WriteLeagueTable(places), ranks);

    // Names use one byte per character, so 0xEB alone is ë and becomes UTF-8 on reading. A name
    // shorter than its length byte says spoils the whole table.
    EXPECT_THAT((*ReadLeagueTable<std::string>(Bytes{1, 2, 0, 2, 'Z', 0xEB}))[0], ElementsAre("", "Zë"));
    EXPECT_FALSE(ReadLeagueTable<std::string>(Bytes{1, 2, 0, 2, 'Z'}));
}

TEST(LeagueFormats, BothRosterVersionsAreRead) {
    // The ball count 300 is 44 + 1 * 256, low byte first. Version 0 has no increase_time, which
    // then reads as 0.
    Bytes bytes{1, 7, 2, 'Z', 0xEB, 11, 44, 1, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    const RobotData old = ReadRoster(bytes, 0, 49)->at(0);
    EXPECT_EQ(std::tuple(old.id, old.name, old.profile, old.ball_count, old.level_count, old.start_time),
              std::tuple(7, "Zë", 11, 300, 9, (std::int64_t{1} << 56) + 1));
    EXPECT_EQ(old.increase_time, 0);

    // Version 1 adds increase_time after the other fields of a robot. Appending it to the whole
    // works here because there is only one robot.
    bytes.insert(bytes.end(), {0, 0, 0x70, 0x41});
    const Roster roster = *ReadRoster(bytes, 1, 49);
    EXPECT_EQ(roster[0].increase_time, 15);
    EXPECT_EQ(WriteRoster(roster), bytes);
}

TEST_F(League, AFreshRosterHasDistinctNamesAndSlowerRobotsAtTheFirstTier) {
    Tool::StartLeague();
    std::set<std::string> names{Data::PlayerName()};
    int numbered = 0;
    for (const RobotData& robot : Tool::GetChampionshipRobot(false)) {
        names.insert(robot.name);
        numbered += robot.name.starts_with("Player");
        EXPECT_NEAR(robot.increase_time - Tool::GetLeagueRobotDataByID(robot.id).minute, 18, 2);
    }
    EXPECT_EQ(Count(names), 50);
    EXPECT_NEAR(numbered, 30, 5);
}

TEST_F(League, TheStandingsSurviveAKilledGameAndADamagedRosterIsReplaced) {
    Tool::StartLeague();
    const auto fresh = Standings();
    Restart();
    EXPECT_EQ(Standings(), fresh);

    for (int win = 0; win < 20; ++win) Data::RecordWin(4);
    WallClock().Advance(TimeSpan::FromHours(5));
    const auto later = Standings();
    // Another seed shows that the standings come from the save and are not drawn afresh.
    mSetup.Seed = 99;
    Restart();
    EXPECT_EQ(Standings(), later);

    Bytes cutShort = WriteRoster(Tool::GetChampionshipRobot(false));
    // Copied while still whole, so that the id is its only damage.
    Bytes strangeId = cutShort;
    cutShort.pop_back();
    strangeId[1] = 49;
    for (const std::string& damaged :
         {DataTool::EncryptToString(cutShort), DataTool::EncryptToString(strangeId), std::string("?")}) {
        App().GetStore().SetText("Championship", damaged);
        Restart();
        EXPECT_EQ(Count(Standings()), 49);
        EXPECT_NE(Standings(), later);
    }
}

TEST_F(League, ARobotGainsWithTheLevelClockAndWithTimeUpToItsCap) {
    UseOwnAssets();
    const LeagueRobotData row{
        .minute = 5, .ball = 2, .day = 1, .levelTimes = 2, .levelLimit = 2, .LevelBallList = {3, 5}};
    const Bytes table = DataTool::Encrypt(ByteView(WriteLeagueTable<LeagueRobotData>({{row}, {row}})));
    mFolder.Write("assets/Data/Championship/LeagueData", AsText(table));
    App().GetStore().SetInt("League", 2);
    const DateTime start = WallClock().Now();
    RobotData robot{.name = "Test", .start_time = WallClock().ToFileTime(start), .increase_time = 15};
    const auto goldAt = [&](int levelClock, int minutes) {
        Data::LeagueLevelCount.Set(levelClock);
        WallClock().Set(start.AddMinutes(minutes));
        robot.UpdateGoldBall();
        return robot.GoldCount();
    };
    EXPECT_EQ(goldAt(3, 0), 3);
    // The level part is full at 3 + 5 = 8. Time adds 2 balls per 15 minutes: 100 / 15 gives 6
    // whole steps, so 12.
    EXPECT_EQ(goldAt(13, 100), 8 + 12);
    // Time counts for one day at most: 1440 / 15 * 2 = 192, although two days have passed.
    EXPECT_EQ(goldAt(13, 2880), 8 + 192);
    EXPECT_NEAR(goldAt(14, 2880), 8 + 192 + 2.5, 1.5);

    App().GetStore().SetInt("League", 1);
    // Without an increase_time the row's 5 minutes apply, and league 1 lasts an hour: 60 / 5 * 2 =
    // 24, not the 200 of 500 minutes.
    robot.increase_time = 0;
    goldAt(14, 500);
    EXPECT_EQ(robot.time_ball_count, 24);
}

TEST_F(League, RobotsThatJoinLaterInTheWeekWaitForTheirDayButNoneWaitsForAClockThatWasAhead) {
    StartStoredLeague(5, {2025, 3, 10, 9});
    const auto starts = [] {
        std::map<int, std::int64_t> byId;
        for (const RobotData& robot : Tool::GetChampionshipRobot(true)) byId[robot.id] = robot.start_time;
        return byId;
    };
    const auto joined = starts();
    // The clock comes back to this moment below, so it is also the start expected there.
    const std::int64_t now = WallClock().ToFileTime(WallClock().Now());
    ASSERT_TRUE(std::ranges::any_of(joined, [now](const auto& robot) { return robot.second > now; }));
    WallClock().Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(starts(), joined);

    // Begun with a clock 400 days ahead. Once that is put right, the robots' starts must move back
    // to the present, or they would gain nothing with time for more than a year.
    StartStoredLeague(8, DateTime(2025, 3, 10, 9).AddDays(400));
    WallClock().Set({2025, 3, 10, 9});
    for (const auto& [id, start] : starts()) EXPECT_EQ(start, now) << id;
    WallClock().Advance(TimeSpan::FromDays(1));
    for (const RobotData& robot : Tool::GetChampionshipRobot(true))
        EXPECT_GT(robot.GoldCount(), 0) << robot.id;
}

TEST_F(League, SettlingPaysTheRankMovesTheTierAndAlternatesTheProp) {
    Tool::StartLeague();
    for (int win = 0; win < 6; ++win) Data::RecordWin(1);
    EXPECT_EQ(std::tuple(Data::GoldBallShow(), Data::GoldBall(), Data::LeagueLevelCount()),
              std::tuple(5, 6, 11));

    WallClock().Advance(TimeSpan::FromDays(3));
    Data::GoldBall.Set(Tool::GetChampionshipRobot(true).front().GoldCount());
    const LeagueRankData first = Tool::Settle().Rank;
    EXPECT_EQ(first.rank, 1) << "a tie goes to the player";
    EXPECT_EQ(std::tuple(Data::GoldBall(), Data::LeagueLevelCount(), Data::PlayerLevel()),
              std::tuple(0, 0, 2));
    EXPECT_EQ(Tool::GetChampionshipRemainTimeStr(), "1d 0h");

    // Settling again pays the same coins once more but gives its item to the other prop, so each
    // prop is up by one reward.
    Tool::Settle();
    EXPECT_EQ(UserData::Coin(), 2 * first.coin);
    EXPECT_EQ(UserData::BackProp(), GlobalData::BACK_PROP_COUNT + first.item);
    EXPECT_EQ(UserData::AddProp(), GlobalData::ADD_PROP_COUNT + first.item);

    // A day without a win leaves the player behind all 49 robots.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Tool::Settle().Rank.rank, 50);
    EXPECT_EQ(Data::PlayerLevel(), 2);
}

}  // namespace
}  // namespace quintrel
