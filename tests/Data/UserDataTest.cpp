/*
 * Checks the player's saved values: their defaults, their limits and what is left of them after a
 * restart. Restart builds a new application on the same data folder, so what is read afterwards
 * comes from the save. Several tests also set the clock, the host's answers or the stored text
 * directly, to reach states that the setters would not produce.
 */
#include "Data/DataFixture.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"

namespace quintrel {
namespace {

using namespace UserData;
using testing::ElementsAre;
using UserDataTest = DataFixture;

TEST_F(UserDataTest, AFreshSaveReadsEveryDefault) {
    EXPECT_THAT((std::vector{Stage(), SpecialStage(), RoomID(), ShowRoomID()}), testing::Each(1));
    EXPECT_THAT(
        (std::vector{
            Coin(),         AddVideoCount(), BackVideoCount(), UnlockTool(),      CoinCollectInfo(),
            RetryTime(),    TipTime(),       TipStage(),       RateCount(),       RoomLock(),
            RoomTutorial(), RoomFragment(),  DataVersion(),    DifficultyValue(), DifficultyRiseValue(),
            RestartCount(), AddTubeCount(),  WithdrawCount(),  BQRestartCount(),  GameMode(),
            DifficultFlag()}),
        testing::Each(0));
    EXPECT_THAT((std::vector{AddProp(), BackProp(), DifficultyLevel()}), ElementsAre(2, 5, 2));
    EXPECT_THAT(UnlockKeyDic(), ElementsAre(TubeSkin(), Theme(), BallSkin()));
    EXPECT_FALSE(RoomTip() || SkinTip() || ChallengeTip() || HasRate() || ChallengeTutorialFinish());
    EXPECT_TRUE(ShowCoinUnlock());
    EXPECT_THAT((std::vector{LastVideoTime(), LogoutTime(), ChallengeStartTime(), ChallengeClickTime(),
                             RoomVideoClickTime()}),
                testing::Each(DateTime::Min()));
    // Unlike the other times, an unset one here reads as file time zero, which is the start of
    // 1601 in UTC. Just the date is compared, because the local hour depends on the zone.
    EXPECT_EQ(LastRateTime().Date(), DateTime(1601, 1, 1));
    EXPECT_EQ(Version(), 0);
    EXPECT_EQ(Localization(), LocalizationType::en);
    EXPECT_EQ(ChallengeRewardState().Count, 20160);
}

TEST_F(UserDataTest, ChangesSurviveARestart) {
    Stage.Set(9);
    // Values out of range are corrected, not refused: the stage comes back as 1, and taking 5
    // coins from none leaves 0. RoomLock, in contrast, keeps its -1.
    SpecialStage.Set(0);
    Coin.Add(-5);
    RoomLock.Set(-1);
    RoomTip.Set(true);
    // This number needs more than 32 bits, so it would be damaged if it passed through an int.
    Version.Set(202503121200);
    AddUnlockKey(1002010);
    AddUnlockKey(1002010);
    // The count and the progress come back together in CoinCollectInfo, where 5 and 7 are expected
    // to give 107, not 507.
    CoinCollectCount.Set(5);
    CoinCollectProgress.Set(7);
    LastVideoTime.Set({2024, 7, 1, 12});
    ChallengeStartTime.Set({2025, 1, 1});
    LogoutTime.Set(DateTime::Min());
    BigNum days = ChallengeRewardState();
    days.SetStateByIndex(30000, true);
    ChallengeRewardState.Set(days);

    Restart();
    EXPECT_THAT((std::vector{Stage(), SpecialStage(), Coin(), RoomLock(), CoinCollectInfo()}),
                ElementsAre(9, 1, 0, -1, 107));
    EXPECT_TRUE(RoomTip());
    EXPECT_EQ(Version(), 202503121200);
    EXPECT_EQ(UnlockKey(), "1000001-1001001-1002001-1002010");
    EXPECT_EQ(LastVideoTime(), DateTime(2024, 7, 1, 12));
    EXPECT_EQ(App().GetStore().GetText("LastVideoTime"), "133643016000000000");  // 10:00 UTC
    EXPECT_EQ(ChallengeStartTime(), DateTime(2025, 1, 1));
    EXPECT_EQ(App().GetStore().GetText("LogoutTime"), "0");
    EXPECT_TRUE(ChallengeRewardState().GetStateByIndex(30000));
}

// The manual clock is not advanced and is handed on by Restart, so `now` is still the present
// moment afterwards. Even one second ahead counts as later, while a moment in the past is left as
// it was.
TEST_F(UserDataTest, AMomentLaterThanNowIsTakenAsNowAndSavedSo) {
    const Clock& clock = App().GetClock();
    const DateTime now = clock.Now();
    LastVideoTime.Set(now.AddDays(400));
    RoomVideoClickTime.Set(now.AddSeconds(1));
    LastRateTime.Set(now.AddDays(-2));
    Restart();
    EXPECT_EQ(RoomVideoClickTime.Since(), TimeSpan{});
    EXPECT_EQ(LastVideoTime(), now);
    EXPECT_EQ(App().GetStore().GetText("LastVideoTime"), std::to_string(clock.ToFileTime(now)));
    EXPECT_EQ(LastRateTime(), now.AddDays(-2));
    EXPECT_EQ(LastRateTime.Since(), TimeSpan::FromDays(2));
    EXPECT_EQ(LastVideoTime.Since(), TimeSpan{});
}

TEST_F(UserDataTest, AChangeOfZoneOrTheHourThatComesTwiceIsNoClockSetBack) {
    // At 03:00 in summer time the clocks of Berlin go back to 02:00.
    const auto use = [this](DateTime local, const char* zone) {
        mSetup.WallClock = std::make_shared<ManualClock>(local, zone);
        Restart();
    };
    use({2025, 10, 26, 2, 50}, "Europe/Berlin");
    LastVideoTime.Set(App().GetClock().Now());
    const std::string saved = App().GetStore().GetText("LastVideoTime");
    // 02:50 in summer time plus 20 minutes is 02:10 in winter time, so a comparison of local times
    // would give minus 40 minutes. Since must count real time to get 20.
    static_cast<ManualClock&>(*mSetup.WallClock).Advance(TimeSpan::FromMinutes(20));
    Restart();
    ASSERT_EQ(App().GetClock().Now(), DateTime(2025, 10, 26, 2, 10));
    ASSERT_LT(App().GetClock().Now(), LastVideoTime()) << "read in winter time, it looks later";
    EXPECT_EQ(LastVideoTime.Since(), TimeSpan::FromMinutes(20));
    // 21:10 in New York is the same instant as 02:10 in Berlin, 01:10 UTC, so the 20 minutes still
    // hold and the saved text must not be rewritten.
    use({2025, 10, 25, 21, 10}, "America/New_York");
    EXPECT_EQ(LastVideoTime.Since(), TimeSpan::FromMinutes(20));
    EXPECT_EQ(App().GetStore().GetText("LastVideoTime"), saved);
}

TEST_F(UserDataTest, BadStoredValuesReadAsUnset) {
    Store& store = App().GetStore();
    // The third text fits 64 bits, but as a file time it lies some 28,500 years after 1601; the
    // fourth does not even fit.
    for (const char* text : {"soon", "-5", "9000000000000000000", "99999999999999999999"}) {
        for (const char* key : {"LogoutTime", "ChallengeClickTime", "LastRateTime"}) store.SetText(key, text);
        EXPECT_EQ(LogoutTime(), DateTime::Min()) << text;
        EXPECT_EQ(ChallengeClickTime(), DateTime::Min()) << text;
        EXPECT_EQ(LastRateTime().Year(), 1601) << text;
    }
    // The empty part after the last dash is what gets logged. The keys before it survive, and the
    // new one joins them.
    store.SetText("UnlockKey", "7-8-");
    AddUnlockKey(9);
    EXPECT_THAT(UnlockKeyDic(), ElementsAre(7, 8, 9));
    EXPECT_THAT(mLog.Problems(), ElementsAre("The save data \"UnlockKey\" has been corrupted!"));
    // The two flags differ on purpose in what counts as true: -2 does for HasRate but not for
    // RoomTip.
    for (const char* key : {"RoomTip", "HasRate", "AddVideoCount"}) store.SetInt(key, -2);
    EXPECT_FALSE(RoomTip());
    EXPECT_TRUE(HasRate());
    EXPECT_EQ(AddVideoCount(), 0);
}

TEST_F(UserDataTest, TheLanguageIsTheDevices) {
    using enum LocalizationType;
    // The country tells the two forms of Chinese apart, "in" is the older code for Indonesian, and
    // an unknown language gives English. All cases share one save, so the language of the case
    // before must not win over the device's.
    const std::vector<std::tuple<std::string, std::string, LocalizationType>> cases{
        {"zh", "CN", zh_cn}, {"zh", "TW", zh}, {"in", "ID", id}, {"DE", "", de}, {"xx", "", en}};
    for (const auto& [language, country, expected] : cases) {
        mHost->Answer("getLanguage", language);
        mHost->Answer("getCountry", country);
        Restart();
        EXPECT_EQ(Localization(), expected) << language;
    }
}

TEST_F(UserDataTest, ADifficultyChangeIsClampedAndToldOnce) {
    const LevelDataPtr before = DataManager::GetLevelDataById(1);
    // From the default of 2, setting 2 changes nothing, 7 is clamped to 3 and reported as Up3, 3
    // is then no change, and 0 is clamped to 1 and reported as Down1. Four calls thus give two
    // events.
    for (const int level : {2, 7, 3, 0}) DifficultyLevel.Set(level);
    EXPECT_THAT(mHost->Events(),
                ElementsAre("LevelChange/Level_Change/Up3", "LevelChange/Level_Change/Down1"));
    EXPECT_NE(DataManager::GetLevelDataById(1), before);
    EXPECT_EQ(DataManager::GetLevelDifficultyDataByID(9)->Max(),
              DataManager::GetLevelDifficultyDataByID(9)->Max1);
}

// At stage 4 two videos use up the allowance for going back in normal levels. Other levels and the
// videos for adding have no part in that count, and from stage 5 the limit is gone.
TEST_F(UserDataTest, OnlyTheFirstNormalLevelsLimitVideos) {
    Stage.Set(4);
    BackVideoCount.Add(2);
    EXPECT_FALSE(CanShowBackVideo(true));
    EXPECT_TRUE(CanShowBackVideo(false));
    EXPECT_TRUE(CanShowAddVideo(true));
    Stage.Set(5);
    EXPECT_TRUE(CanShowBackVideo(true));
}

}  // namespace
}  // namespace quintrel
