// The device's clock is an input. One that was ahead and is then set right leaves saved moments in the
// future, which must not hold back a league or a video for as long as the clock was wrong; and one far
// ahead is still a clock.
#include <gmock/gmock.h>

#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Data/UserData.h"
#include "Engine/Services/Store.h"
#include "GameFlow/UIGamePanel.h"
#include "Rooms/UIRoomPanel.h"
#include "Support/LeaguePlayer.h"
#include "Support/PlayerRooms.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/UIAddCoinPanel.h"

namespace quintrel {
namespace {

const TimeSpan kFourHundredDays = TimeSpan::FromDays(400);
const TimeSpan kOneDay = TimeSpan::FromDays(1);
/// Declared here alone, as a moment that the game saves from some later version on would be: no list
/// names it, and nothing in the game reads it.
const Saved<DateTime> kMomentOfATest{"MomentOfATest"};

/// The countdown on the board, as the player reads it, in minutes.
int MinutesLeftOnTheBoard(Player& player) {
    player.Wait(0.1f);
    const std::string shown = Screens().GamePanel->ChampionshipTimeLabel->Text;
    int first = 0, second = 0;
    char unit = 0;
    EXPECT_EQ(std::sscanf(shown.c_str(), "%d%c %d", &first, &unit, &second), 3) << shown;
    switch (unit) {
        case 'd': return (first * 24 + second) * 60;
        case 'h': return first * 60 + second;
        default: return first;
    }
}

int RobotsWithGold() {
    const Roster& robots = ChampionshipTool::GetChampionshipRobot(true);
    return static_cast<int>(
        std::ranges::count_if(robots, [](const RobotData& robot) { return robot.GoldCount() > 0; }));
}

TEST(WallClock, ALeagueBegunWithTheClockFarAheadEndsADayAfterItIsSetRightAndIsPaidOnce) {
    LeaguePlayer player;
    player.WallClock().Advance(kFourHundredDays);
    player.OpenLevel();
    ASSERT_EQ(player.Saved("League"), 8);

    // The game is started once with the right time, and the player stays on the home screen at first.
    player.Restart(TimeSpan{} - kFourHundredDays);
    const Clock& clock = App().GetClock();
    EXPECT_LE(std::stoll(player.SavedText("LeagueStartTime")), clock.ToFileTime(clock.Now()));
    player.Wait(1).WallClock().Advance(TimeSpan::FromHours(25));
    player.OpenLevel();
    EXPECT_EQ(RobotsWithGold(), Count(ChampionshipTool::GetChampionshipRobot(false)))
        << "the robots gain from the moment the clock is right";
    player.Win(1).Tap("Continue").WaitFor("GoldLeagueRewardPanel").Tap("Claim").WaitFor("FinishPanel");
    EXPECT_EQ(player.Saved("LeagueCount"), 1);

    player.OpenLevel();
    player.Win(1).Tap("Continue").WaitFor("FinishPanel");
    player.Restart().OpenLevel();
    player.Win(1).Tap("Continue").WaitFor("FinishPanel");
    EXPECT_EQ(player.Saved("LeagueCount"), 1) << "the next league runs its own day";
    EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
}

TEST(WallClock, EverySavedMomentThatTheClockPutInTheFutureIsBroughtToNowAsTheGameStarts) {
    PlayerOptions options;
    options.BeforeStart = [](ScriptedActivity&) {
        const Clock& clock = App().GetClock();
        const std::int64_t ahead = clock.ToFileTime(clock.Now() + kFourHundredDays);
        for (const Saved<DateTime>* moment : {&kMomentOfATest, &UserData::LastVideoTime})
            App().GetStore().SetText(moment->Key, std::to_string(ahead));
    };
    Player player(Save{{"Stage", 8}}, options);
    const Clock& clock = App().GetClock();
    for (const Saved<DateTime>* moment : {&kMomentOfATest, &UserData::LastVideoTime})
        EXPECT_LE(std::stoll(player.SavedText(moment->Key)), clock.ToFileTime(clock.Now())) << moment->Key;
}

TEST(WallClock, AClockSetBackADayNeverShowsMoreThanADayLeft) {
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "after a restart" : "while playing");
        LeaguePlayer player;
        player.OpenLevel();
        player.WallClock().Advance(TimeSpan::FromHours(3));
        if (restarts) {
            player.Restart(TimeSpan{} - kOneDay).OpenLevel();
        } else {
            player.WallClock().Advance(TimeSpan{} - kOneDay);
        }
        EXPECT_LE(MinutesLeftOnTheBoard(player), 24 * 60);
        EXPECT_GE(MinutesLeftOnTheBoard(player), 23 * 60) << "the league goes on";
    }
}

TEST(WallClock, ALeagueRunsOnAcrossTheLastNanosecondOf2262) {
    LeaguePlayer player;
    player.WallClock().Set({2262, 4, 11, 23, 47});
    player.OpenLevel();
    player.Wait(1).WallClock().Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(MinutesLeftOnTheBoard(player), 23 * 60 + 59);
    const Clock& clock = App().GetClock();
    EXPECT_EQ(clock.FromFileTime(std::stoll(player.SavedText("LeagueStartTime")))->Year(), 2262);
    player.Win(1).Tap("Continue").WaitFor("FinishPanel").Restart();
    EXPECT_EQ(App().GetClock().Now().Format("%Y-%m-%d"), "2262-04-11");
    EXPECT_EQ(player.Saved("GoldBall"), 1);
}

/// Watches the video of one offer, and looks at it again once the screen has closed and opened.
struct VideoOffer {
    std::string_view Name;
    Save Start;
    std::function<void(Player&)> Watch;
    std::function<void(Player&)> Open;
    std::function<std::string()> Shown;
    std::function<bool(Player&)> IsOffered;
};

TEST(WallClock, NeitherVideoWaitsLongerThanItsCoolDownAfterTheClockIsSetBack) {
    const std::vector<VideoOffer> offers{
        {"coins", Save{{"Stage", 60}},
         [](Player& player) {
             player.Tap("Skins").Tap("AddCoins").Tap("AddCoinPanel/Watch").WaitUntilGone("AddCoinPanel");
         },
         [](Player& player) { player.Tap("Skins").Tap("AddCoins").Wait(0.5f); },
         [] { return Screens().AddCoinPanel->CoinLabel->Text; },
         [](Player& player) { return player.Sees("+150"); }},
        {"room pieces", SaveInRoom(1, 0),
         [](Player& player) { EnterRooms(player).Tap("RoomPanel/Video").Wait(3); },
         [](Player& player) { EnterRooms(player); }, [] { return Screens().RoomPanel->VideoTimeLabel->Text; },
         [](Player& player) { return player.CanTap("RoomPanel/Video"); }},
    };
    for (const VideoOffer& offer : offers) {
        Player player(offer.Start);
        player.WallClock().Advance(kFourHundredDays);
        offer.Watch(player);
        player.Restart(TimeSpan{} - kFourHundredDays);
        offer.Open(player);
        EXPECT_FALSE(offer.IsOffered(player)) << offer.Name;
        EXPECT_LE(offer.Shown(), "05:00") << offer.Name;
        player.WallClock().Advance(TimeSpan::FromMinutes(5));
        player.Wait(0.2f);
        EXPECT_TRUE(offer.IsOffered(player)) << offer.Name << " still shows " << offer.Shown();
    }
}

}  // namespace
}  // namespace quintrel
