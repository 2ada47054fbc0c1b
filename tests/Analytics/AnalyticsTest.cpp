/*
 * Calls the logging functions and compares the lines that the test host has recorded, one string
 * per event, milestone or record. A test arranges the stored counters or the first launch time,
 * sends, then looks at the lines, which mostly empties the host for the next step. Restart() opens
 * the application again on the same saved data, to show what is remembered as sent.
 */
#include "Analytics/AFADManager.h"
#include "Analytics/BQManager.h"
#include "Analytics/FireBaseManager.h"
#include "Data/DataFixture.h"
#include "Data/UserData.h"

namespace quintrel {
namespace {

using namespace AFADManager;
using namespace FireBaseManager;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

class AnalyticsTest : public DataFixture {
protected:
    /// The events since the last look.
    Lines Events() { return Taken(mHost->Events()); }
    Lines Milestones() { return Taken(mHost->Milestones()); }
    static void FirstOpenedHoursAgo(double hours) { FirstOpen.Set(App().GetClock().Now().AddHours(-hours)); }

private:
    // The lines come by value, so they outlive the clearing. ClearCalls() drops events and
    // milestones together: a test that needs both must read mHost->Events() first.
    Lines Taken(Lines lines) {
        mHost->ClearCalls();
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsAreWordedAsTheReportsExpect) {
    // The ranges are named after their upper end: 100 is still in the first, 101 falls into 500,
    // 1001 into 20000, and 20001 is beyond the last and sends nothing. A level marked both special
    // and daily counts as special.
    const std::vector<std::pair<Action, Lines>> cases{
        {[] { LogCompleteEvent(100, false, false); },
         {"Complete_New/CompleteLevel100_New/100", "Complete100/CompleteLevel100/100"}},
        {[] { LogCompleteEvent(101, false, false); }, {"Complete500/CompleteLevel500/101"}},
        {[] { LogCompleteEvent(20001, false, false); }, {}},
        {[] { LogCompleteEvent(10, true, true); }, {"CompleteSp/CompleteLevelSp/2"}},
        {[] { LogPropAddEvent(1000, false, false); }, {"PropAdd1000/Prop_Add_1000/1000"}},
        {[] { LogPropWithdrawEvent(10, true, false); }, {"PropWithdrawSp/Prop_Withdraw_Sp/1"}},
        {[] { LogPropReplayEvent(0, false, true); }, {"PropReplayDaily/Prop_Replay_Daily/0"}},
        {[] { LogPropSkipEvent(1001, false); }, {"PropSkip20000/Prop_Skip_20000/1001"}},
        {[] { AdjustDifficultyEvent(false, 2); }, {"LevelChange/Level_Change/Down2"}},
        {[] { LogLeaugeRankEvent(2, 7); }, {"LeaugeRank2/Leauge_Rank2/7"}},
    };
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(Events(), expected);
    }
}

TEST_F(AnalyticsTest, WhatIsSentOnceStaysSentAcrossARestart) {
    const auto play = [] {
        LogStartEvent(1, false, false);
        LogStartEvent(1, true, false);
        for (const int daily : {0, 1100}) {
            LogStartEvent(daily, false, true);
            LogCompleteEvent(daily, false, true);
        }
        // Sends nothing even the first time, although daily starts and completions with this
        // number are sent.
        LogPropAddEvent(1100, false, true);
        LogLeaugePlayerEvent(2);
    };
    play();
    EXPECT_THAT(Events(),
                ElementsAre("Start_New/StartLevel100_New/1", "Start100/StartLevel100/1",
                            "StartSp/StartLevelSp/1", "StartDaily/StartLevelDaily/0",
                            "CompleteDaily/CompleteLevelDaily/0", "StartDaily/StartLevelDaily/1100",
                            "CompleteDaily/CompleteLevelDaily/1100", "LeaugePlayer/Leauge_Player/2"));
    Restart();
    play();
    EXPECT_THAT(Events(), ElementsAre());
    EXPECT_TRUE(IsNewUser());

    LogLeaugeRankEvent(2, 1);
    // Remembered by number: 2 was sent before, 3 is new.
    LogLeaugePlayerEvent(3);
    EXPECT_EQ(Events().back(), "LeaugePlayer/Leauge_Player/3");
}

TEST_F(AnalyticsTest, AnOldPlayerIsNotNewAndOnlyAHundredReturnsAreSent) {
    NormalLevel.Set(5);
    // The first return makes the count 100 and is sent; the second makes it 101 and is only
    // counted.
    FirebaseReturn.Set(99);
    LogStartEvent(6, false, false);
    LogReturnRewardEvent();
    LogReturnRewardEvent();
    EXPECT_THAT(Events(), ElementsAre("Start100/StartLevel100/6", "ReturnReward/Return_Reward/100"));
    EXPECT_EQ(FirebaseReturn(), 101);
}

TEST_F(AnalyticsTest, AFirstStartBeyondTheFirstHundredLevelsMakesNoNewPlayer) {
    LogStartEvent(150, false, false);
    LogCompleteEvent(150, false, false);
    LogStartEvent(151, false, false);
    EXPECT_FALSE(IsNewUser());
    EXPECT_THAT(Events(), ElementsAre("Start500/StartLevel500/150", "Complete500/CompleteLevel500/150",
                                      "Start500/StartLevel500/151"));
}

TEST_F(AnalyticsTest, LevelsAndClicksAreReportedForEveryWindowStillOpen) {
    CompleteLevel(4);
    EXPECT_THAT(Milestones(), ElementsAre()) << "before the first launch is recorded";

    // Exactly 24 hours still lies within the 24-hour window, so level 4 is reported for all three;
    // level 5 adds no milestone.
    FirstOpenedHoursAgo(24);
    CompleteLevel(4);
    CompleteLevel(5);
    EXPECT_EQ(mHost->Events().at(1), "complete_level_4_in72h/complete_level/complete_level");
    EXPECT_THAT(Milestones(), ElementsAre("complete_level_4_in24h", "complete_level_4_in72h_new",
                                          "complete_level_4_in168h_new"));

    // Only the 168-hour window is still open. The first click is the fifteenth and is reported,
    // the sixteenth is not.
    FirstOpenedHoursAgo(100);
    ClickCount.Set(14);
    ClickedAD();
    ClickedAD();
    EXPECT_THAT(mHost->Events(), ElementsAre("ad_click_15_in168h/ad_click/ad_click"));
    EXPECT_THAT(Milestones(), ElementsAre("ad_click_15_in168h_new"));
}

TEST_F(AnalyticsTest, SevenDayMilestonesAreSentOnceWhicheverComesFirstTheLevelOrTheAds) {
    FirstOpenedHoursAgo(120);
    UserData::Stage.Set(13);
    InterstitialCount.Set(17);
    // The negative value must be skipped: 0.45 + 0.3 = 0.75 passes both 0.50 and 0.70, while
    // counting the -1 would leave the sum below zero.
    for (const float value : {0.45f, -1.0f, 0.3f}) AddEcpi(value);
    WatchInterstitial();
    EXPECT_THAT(Milestones(),
                ElementsAre("dd_7d_level_10_ltv_50", "dd_7d_level_10_ltv_70", "dd_7d_level_10_inter_18"));
    EXPECT_EQ(LevelEcpi(), R"(["10_50","10_70"])");

    Restart();
    // Level 10 is on the saved lists and stays silent; level 13 has its own entries and reports
    // all three.
    CheckLogNew(10);
    CheckLogNew(13);
    EXPECT_THAT(Milestones(),
                ElementsAre("dd_7d_level_13_ltv_50", "dd_7d_level_13_ltv_70", "dd_7d_level_13_inter_18"));

    // One hour past seven days, which are 168 hours, so neither money nor levels count any more.
    FirstOpenedHoursAgo(169);
    AddEcpi(5);
    CompleteLevel(23);
    EXPECT_THAT(Milestones(), ElementsAre());
}

TEST_F(AnalyticsTest, ADamagedListOfMilestonesReadsAsEmpty) {
    FirstOpenedHoursAgo(1);
    InterstitialCount.Set(18);
    // The last list holds a good entry beside a number, which spoils it as a whole.
    for (const char* damaged : {"", "[", "{}", R"(["10_18", 3])"}) {
        LevelInterstitial.Set(damaged);
        CheckLogNew(10);
        EXPECT_EQ(LevelInterstitial(), R"(["10_18"])") << damaged;
    }
}

TEST_F(AnalyticsTest, TheLevelRecordIsOneFlatObjectInFieldOrder) {
    BQManager::LogSuccessEvent({"normal", 12, 2, 64, 20, 0, 1, 3, false, "B\"1"});
    EXPECT_THAT(mHost->Records(),
                ElementsAre(R"(ball_complete/{"level_type":"normal","ball_level":12,"ball_difficulty":2,)"
                            R"("time":64,"moves":20,"add_use":0,"withdraw_use":1,"restart_times":3,)"
                            R"("is_skip":false,"ABversion":"B\"1"})"));
}

}  // namespace
}  // namespace quintrel
