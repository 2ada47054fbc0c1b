/*
 * Plays the daily challenge on a set date and follows the calendar from the home screen into
 * levels and back. The tests share a save at level 15 or one close to it, and read the selected
 * day from the calendar and the rewards from the saved data. WaitForCalendar must come before a
 * look at a calendar that has just reopened, because its opening is animated.
 */
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "Support/Player.h"
#include "UI/Daily/UIDailyChallenge.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

const Save kDailyPlayer{{"Stage", 15}, {"SkinTip", 1}, {"ChallengeTutorialFinish", 1}};

CalendarSelector& Calendar() {
    return *Screens().DailyChallengePanel->CalendarSelector;
}

void WaitForCalendar(Player& player) {
    const UIDailyChallenge& dialog = *Screens().DailyChallengePanel;
    player.WaitUntil([&] { return dialog.IsShown() && !dialog.PlayAnima(); }, "the calendar");
}

TEST(Daily, AWholeMonthPaysItsThreeBoxes) {
    // Starting on the last day of February leaves all 28 days open to play.
    Player player(Save{{"Stage", 15}, {"SkinTip", 1}}, {.Now = {2026, 2, 28, 9}});
    player.Tap("Daily");
    int props = 0;
    for (int won = 1; won <= 28; ++won) {
        WaitForCalendar(player);
        // The selection steps back a day with each win: the 28th first, the 1st last.
        ASSERT_EQ(Calendar().CurSelectTime, DateTime(2026, 2, 29 - won));
        player.Tap("PlayDay").SolveLevel();

        // Wins 10, 20 and 28 pay 1, 2 and 3 of each prop, 6 in all.
        const int box = won == 28 ? 3 : won % 10 == 0 ? won / 10 : 0;
        player.Tap(box > 0 ? "RewardPanel/Claim" : "Next");
        props += box;
        ASSERT_EQ(UserData::BackProp(), GlobalData::BACK_PROP_COUNT + props) << won;
        ASSERT_EQ(UserData::AddProp(), GlobalData::ADD_PROP_COUNT + props) << won;
    }
    WaitForCalendar(player);
    EXPECT_TRUE(player.Sees("28/28"));
    EXPECT_EQ(player.Saved("Stage"), 15);
    EXPECT_EQ(UIDataManager::Instance()->Coin(), player.Saved("Coin"));
    EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
}

TEST(Daily, PagesOnlyFromTheFirstOpeningToTodayAndKeepsFutureDaysShut) {
    Player player(kDailyPlayer, {.Now = {2026, 1, 20, 9}});
    player.Tap("Daily").WaitFor("January 2026").Wait(1);
    EXPECT_FALSE(player.Sees("EarlierMonth") || player.Sees("LaterMonth"));
    // The list counts from 0, so entry 20 is the 21st, which is tomorrow, and the selection stays
    // on the 20th.
    player.Tap(Calendar().DateList[20]->GetNode());
    EXPECT_EQ(Calendar().CurSelectTime.Day(), 20);

    // Fourteen days after 20 January is 3 February.
    player.Restart(TimeSpan::FromDays(14)).Wait(3).Tap("Claim").Tap("Daily").WaitFor("February 2026").Wait(1);
    // February 2026 starts on a Sunday, and its four weeks are spread over the grid.
    const Vec2 week = Calendar().DateList[7]->GetNode().AnchoredPosition -
                      Calendar().DateList[0]->GetNode().AnchoredPosition;
    EXPECT_EQ(week, Vec2(0, -(Calendar().DateSize.y + Calendar().Spacing.y) - 40));

    player.Tap("EarlierMonth").WaitFor("January 2026");
    EXPECT_FALSE(player.Sees("EarlierMonth"));
    EXPECT_EQ(Calendar().CurSelectTime, DateTime(2026, 1, 31));
    player.Tap("Calendar/10").Tap("PlayDay").WaitUntilGone("DailyChallengePanel").Wait(0.5f);
    EXPECT_EQ(GameManager::Instance()->Level(), 10 + 35 * 20);
}

TEST(Daily, ASecondPressOnPlayStartsNoSecondLevelAndQuitLeadsHome) {
    Player player(kDailyPlayer);
    int prepared = 0;
    GameManager::OnGamePrepare().Add([&] { ++prepared; });
    // The object is evaluated before the argument, so the button is looked up after the first
    // press.
    player.Tap("Daily").Tap("PlayDay").TapAt(Player::CentreOf(*player.Find("PlayDay")));
    player.Wait(2);
    EXPECT_EQ(prepared, 1);

    player.Tap("Leave").Tap("Quit").Tap("Play").Wait(1);
    EXPECT_EQ(GameManager::Instance()->Level(), 15);
    EXPECT_TRUE(GameManager::Instance()->IsNormalLevel());
}

}  // namespace
}  // namespace quintrel
