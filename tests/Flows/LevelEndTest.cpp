/*
 * Wins levels through a Player and checks what follows: coin box, skin bars, rating, skin reveals,
 * special offers, daily boxes and room fragments, and that earnings are paid once. The tests read
 * results from saved values as well as from the screen, because pay is saved before it is shown.
 * WinAndKill ends a game between the win and its level end in a child process; a Player opened on
 * the same data folder then has to settle what was left. WaitForLevel and WinAndPlayOn carry a run
 * on from one level to the next.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/WinEarnings.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/PlayerRewards.h"
#include "Support/PlayerRooms.h"
#include "Support/ScratchFolder.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

using testing::Contains;
using testing::HasSubstr;

GameManager& Game() {
    return *GameManager::Instance();
}

void WaitForLevel(Player& player, int level) {
    // Number and state both have to match, so that the next step finds a board waiting for input.
    // In a special level Level() gives that level's own number, such as 3.
    const auto playable = [level] {
        return Game().Level() == level && Game().State == GameManager::GameState::WaitUser;
    };
    player.WaitUntil(playable, fmt::format("level {}", level));
}

/// Plays the level to its win and leaves the level-end screen, through the league's standings if they show.
Player& WinAndGoOn(Player& player) {
    // The standings, where they show, come before the level end, so either button ends the wait;
    // Continue leads on to Next.
    player.SolveLevel().WaitUntil([&] { return player.CanTap("Continue") || player.CanTap("Next"); },
                                  "the level's end");
    if (player.CanTap("Continue")) player.Tap("Continue");
    return player.Tap("Next");
}

TEST(LevelEnd, ANewPlayerWinsToLevelFiveAndIsAskedForARatingOnce) {
    Player player;
    for (int level = 1; level <= 3; ++level) {
        player.SolveLevel().WaitFor("Next");
        EXPECT_EQ(player.Sees("1/10"), level == 3) << "the box counts from level 3 on";
        EXPECT_TRUE(player.Sees(fmt::format("{}/7", level + 1)));
        player.Tap("Next");
    }
    player.SolveLevel().WaitFor("RatePanel").Wait(4);
    EXPECT_FALSE(player.CanTap("Next"));
    EXPECT_EQ(Player::Saved("RateCount"), 0);
    player.Tap("RatePanel/Close").Tap("Next");
    WaitForLevel(player, 5);
    EXPECT_EQ(Player::Saved("HasRate"), 0);
    // Levels 3 and 4 each stepped the box, 1 and 2 did not, and the restart adds nothing.
    EXPECT_EQ(player.Restart().Saved("CoinCollectInfo"), 2);
}

TEST(LevelEnd, OnlyTheFifthStarAndSubmitOpenTheStore) {
    struct Case {
        const char *Star, *Leave;
        int StoreVisits;
    };
    for (const Case& c :
         {Case{"Star2", "RatePanel/Close", 0}, {"Star5", "RatePanel/Close", 1}, {"Star4", "Submit", 1}}) {
        SCOPED_TRACE(c.Star);
        Player player(SaveAtLevel(4));
        WinAtOnce(player.OpenLevel()).Tap(c.Star).Tap(c.Leave).WaitUntilGone("RatePanel");
        EXPECT_EQ(player.Host().Count("internalRating"), c.StoreVisits);
        // Picking a star sets HasRate even if the panel is then closed; with no star picked, as in
        // the test above, it stays 0.
        EXPECT_EQ(Player::Saved("HasRate"), 1);
    }
}

TEST(LevelEnd, NextAppearsAfterTheBarsHaveMovedAndTheTitleNeverRepeats) {
    Player player(SaveAtLevel(36, 302));
    int lastTitle = 0;
    for (int level = 36; level < 39; ++level) {
        WinAtOnce(player.OpenLevel()).Wait(0.9f);
        EXPECT_TRUE(player.Sees(fmt::format("{}/40", level)));
        player.Wait(1.5f);
        EXPECT_FALSE(player.CanTap("Next"));
        // The count now includes the win: after level 36 it reads 37/45, and the first bar stands
        // at 0.05 + 0.72 * 11 / 14, about 0.616.
        EXPECT_TRUE(player.Sees(fmt::format("{}/45", level + 1)));
        // The first bar runs from the skin at 26 to the one at 40.
        EXPECT_NEAR(Screens().FinishPanel->SkinBars[0]->Bar->Value(), 0.05 + 0.72 * (level + 1 - 26) / 14,
                    1e-4);
        // exchange gives the previous title's key and stores the present one for the next round;
        // the first round compares with 0.
        EXPECT_NE(std::exchange(lastTitle, Screens().FinishPanel->TitleText->Key),
                  Screens().FinishPanel->TitleText->Key);
        EXPECT_TRUE(player.Wait(0.4f).CanTap("Next"));
        player.Tap("Next");
    }
}

TEST(LevelEnd, TheBoxOpensWhateverNumberOfSkinBarsIsLeft) {
    for (const auto& [stage, bars] : {std::pair{17, 2}, {320, 1}, {400, 0}}) {
        SCOPED_TRACE(stage);
        // CoinCollectInfo holds filled boxes in its hundreds and steps in the rest: 107 is one box
        // and 7 steps, and the eighth step fills the second, which gives 200.
        Player player(SaveAtLevel(stage, 107));
        WinAtOnce(player.OpenLevel());
        EXPECT_EQ(std::ranges::count_if(Screens().FinishPanel->SkinBars, &SkinProgressBar::IsShown), bars);
        EXPECT_EQ(SkinManager::NewUnlockSkinData() != nullptr, stage + 1 == 18);
        EXPECT_EQ(Player::Saved("Coin"), 40) << "it is paid before anything is shown";
        EXPECT_EQ(Player::Saved("CoinCollectInfo"), 200);
        player.WaitFor("RewardPanel").WaitUntilGone("FinishPanel");
    }
}

TEST(LevelEnd, TheSpecialOfferIsPlayedOrSkipped) {
    Player player(SaveAtLevel(15));
    WinAtOnce(player.OpenLevel()).Tap("Next").Wait(0.6f);
    EXPECT_FALSE(player.CanTap("SkipSpecial"));
    player.Tap("PlaySpecial");
    WaitForLevel(player, 3);
    EXPECT_TRUE(Game().IsSpecialLevel());
    player.SolveLevel().WaitFor("2/10");
    EXPECT_FALSE(player.Sees("SkinBar"));
    player.Tap("Next");
    WaitForLevel(player, 16);

    // The stage is set by hand to save playing 16 to 19; the win at 20 brings the next offer.
    UserData::Stage.Set(20);
    WinAtOnce(player.OpenLevel()).Tap("Next").Tap("SkipSpecial");
    WaitForLevel(player, 21);
    EXPECT_TRUE(Game().IsNormalLevel());
}

TEST(LevelEnd, AWonLevelRevealsItsSkinAndALaterSpecialLevelCanBeQuit) {
    constexpr int kTubeOfLevel12 = 1000002;
    Save save = SaveAtLevel(11);
    save["Coin"] = 70;
    Player player(save);
    WinAndGoOn(player.Tap("Play")).Tap("NewSkinPanel/Collect");
    EXPECT_EQ(Player::Saved("TubeSkin"), kTubeOfLevel12);
    for (int level = 12; level <= 15; ++level) {
        WaitForLevel(player, level);
        WinAndGoOn(player);
    }

    player.Tap("PlaySpecial");
    WaitForLevel(player, 3);
    EXPECT_EQ(Player::Saved("GameMode"), 1);
    // Closing the question must leave the special level as it was; only Quit ends it and goes on
    // to 16.
    player.WaitForRest().Tap("Leave").Tap("QuitPanel/Close").WaitUntilGone("QuitPanel");
    WaitForLevel(player, 3);
    player.Tap("Leave").Tap("QuitPanel/Quit").WaitUntilGone("QuitPanel");
    WaitForLevel(player, 16);
    EXPECT_TRUE(Game().IsNormalLevel());
    EXPECT_EQ(UserData::SpecialStage(), 1) << "a level that was given up is not won";
    EXPECT_EQ(Player::Saved("GameMode"), 0);
    EXPECT_THAT(player.Host().Events(),
                testing::IsSupersetOf({"StartSp/StartLevelSp/3", "PropSkipSp/Prop_Skip_Sp/3",
                                       "CompleteSp/CompleteLevelSp/3", "Use_Skin/Use_Skin/1000002"}));
    EXPECT_THAT(player.Host().Records().back(),
                testing::AllOf(HasSubstr("spacial"), HasSubstr("\"is_skip\":true")));
    EXPECT_EQ(UIDataManager::Instance()->Coin(), Player::Saved("Coin"));
}

TEST(LevelEnd, TheSpecialOfferWaitsForTheRevealOfTheSameLevel) {
    // Level 25 brings both a skin and an offer, and the reveal must be dealt with first.
    Player player(SaveAtLevel(25));
    WinAtOnce(player.OpenLevel()).Tap("Next").WaitFor("NewSkinPanel/Skip");
    EXPECT_FALSE(player.Sees("PlaySpecial"));
    player.Tap("NewSkinPanel/Skip").Tap("SkipSpecial");
    WaitForLevel(player, 26);
    EXPECT_THAT(player.Host().Events(), Contains("appear/appearposition/Bottle"));
    EXPECT_THAT(player.Host().Events(), testing::Not(Contains(HasSubstr("StartSp"))));
}

TEST(LevelEnd, ASkippedLevelEarnsNothingAndGoesStraightOn) {
    Player player(SaveAtLevel(13, 9));
    player.OpenLevel();
    // True marks the finish as a skip, where a won level raises false. With 9 steps saved, a paid
    // win would fill the box and give 100, so an unchanged 9 shows that nothing was earned.
    GameManager::OnGameFinish().Raise(true);
    Screens().FinishPanel->ShowUI(true, false);
    WaitForLevel(player, 14);
    EXPECT_FALSE(Screens().FinishPanel->IsShown());
    EXPECT_EQ(Player::Saved("CoinCollectInfo"), 9);
    EXPECT_EQ(player.Restart().Saved("CoinCollectInfo"), 9) << "nor does it at the next start";
}

/// In a child process: plays from that save until `win` has won a level, lets the game's clock run on for
/// that long, and kills the game before its level end has shown, as a closed laptop or a crash would.
/// Answers whether it was killed so.
bool WinAndKill(const std::filesystem::path& folder, const Save& save,
                const std::function<void(Player&)>& win, float seconds) {
    // SIGKILL lets no destructor or exit handler run, so it needs a process of its own; what the
    // game has written to the folder by then is all that is left.
    const pid_t child = fork();
    if (child == 0) {
        // Whatever goes wrong here must end this process, and not run the other tests in it.
        try {
            Player player(save, {.MindsLeague = true, .DataFolder = folder});
            win(player);
            player.Wait(seconds);
            // If a level end is already up, the child is not killed but exits with failure below,
            // and the caller's ASSERT reports that the timing no longer fits.
            if (!Screens().FinishPanel->IsShown() && !Screens().FinishPanelB->IsShown())
                kill(getpid(), SIGKILL);
        } catch (...) {
        }
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    // status starts at 0, which is no signal, so a failed fork or wait answers false.
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Wins the level, and goes on past whatever follows it (standings, a box, a skin, an offer) to the next.
void WinAndPlayOn(Player& player) {
    constexpr int kMostFrames = 3000;
    const int next = Game().Level() + 1;
    player.SolveLevel();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (Game().Level() == next && Game().State == GameManager::GameState::WaitUser) return;
        // One button is tapped per round, then the level is looked at again, so the screens may
        // differ from win to win. After 3000 rounds the test fails instead of hanging.
        for (const char* button : {"Continue", "Next", "Claim", "SkipSpecial", "NewSkinPanel/Skip"}) {
            if (player.CanTap(button)) {
                // A button that was tapped can still be tapped while its screen fades out.
                player.Tap(button).Wait(1);
                break;
            }
        }
        player.Frames();
    }
    ADD_FAILURE() << "level " << next << " never came";
}

/// Ten levels on: each steps the coin box once, and each on the rooms layout pays its own fragments.
void PlayTenLevelsAndCountWhatTheyPay(Player& player, bool paysFragments) {
    player.OpenLevel();
    for (int level = 0; level < 10; ++level) {
        const int box = Player::Saved("CoinCollectInfo"), fragments = UserData::RoomFragment();
        WinAndPlayOn(player);
        // The first box has its own size. With 9 steps and a size of 10 the win gives 100; from
        // 100 it gives 101; 107 with a size of 8 gives 200. box / 100 * 100 drops the steps by
        // integer division.
        const int toFill = box < 100 ? GlobalData::COIN_FIRST_COLLECT_COUNT : GlobalData::COIN_COLLECT_COUNT;
        const int stepped = box % 100 + 1 == toFill ? box / 100 * 100 + 100 : box + 1;
        EXPECT_EQ(Player::Saved("CoinCollectInfo"), stepped) << "level " << level;
        const int paid = UserData::RoomFragment() - fragments;
        EXPECT_TRUE(paysFragments ? paid == 1 || paid == 2 : paid == 0) << paid << " fragments";
    }
}

TEST(LevelEnd, WhatAWinEarnsIsPaidOnceThoughTheGameEndsBeforeItsLevelEnd) {
    // Level 18 is a league level, whose standings come first and are still up 2.5 s after the win.
    for (const float seconds : {0.3f, 2.5f}) {
        SCOPED_TRACE(seconds);
        const ScratchFolder folder;
        const auto win = [](Player& player) { player.OpenLevel().SolveLevel(); };
        ASSERT_TRUE(WinAndKill(folder / "data", SaveAtLevel(18, 9), win, seconds));
        // The empty Save leaves the killed game's data as it is, so this start has to pay the win
        // that was recorded.
        Player player({}, {.DataFolder = folder / "data"});
        EXPECT_EQ(Player::Saved("Stage"), 19);
        EXPECT_EQ(Player::Saved("CoinCollectInfo"), 100) << "the box has filled";
        EXPECT_EQ(UserData::Coin(), GlobalData::COIN_REWARD);
        if (seconds > 1) PlayTenLevelsAndCountWhatTheyPay(player, false);
    }
}

TEST(LevelEnd, AWinRecordedOverAnEarlierUnpaidOnePaysBothOnce) {
    Player player(SaveAtLevel(9, 3));
    // What a win that never reached its level end left: one step of the coin box.
    WinEarnings::Record({.CoinBoxStep = true});
    // 3 steps, one left unpaid and one for this win make 5; recording the new win must not lose
    // the old.
    WinAndGoOn(player.OpenLevel());
    EXPECT_EQ(Player::Saved("CoinCollectInfo"), 5) << "both wins' steps";
    EXPECT_FALSE(WinEarnings::Unpaid());
    EXPECT_EQ(player.Restart().Saved("CoinCollectInfo"), 5) << "and neither again";
}

TEST(LevelEnd, TheRoomFragmentsAndAMonthsBoxArePaidOnceThoughTheGameEndsBeforeTheLevelEnd) {
    const ScratchFolder folder;
    const auto winWhenRoomsAreReady = [](Player& player) {
        // The fragments belong to the rooms layout, so the level is opened once the rooms are up.
        player.WaitUntil([] { return ZoomSceneManager::HasInit() > 0; }, "the rooms");
        player.OpenLevel().SolveLevel();
    };
    ASSERT_TRUE(WinAndKill(folder / "rooms", SaveInRoom(1, 0), winWhenRoomsAreReady, 0.3f));
    {
        // This player ends with its block, before the next WinAndKill forks.
        Player player({}, {.DataFolder = folder / "rooms"});
        EXPECT_THAT(UserData::RoomFragment(), testing::AnyOf(1, 2));
        EXPECT_EQ(Player::Saved("CoinCollectInfo"), 1);
        PlayTenLevelsAndCountWhatTheyPay(player, true);
    }

    const auto winTheTenthDay = [](Player& player) {
        BigNum won;
        // GetDays less one is the day's index in the saved bits. Nine days are marked as won, so
        // the win on the tenth completes the first ten and earns the box.
        for (int day = 1; day < 10; ++day)
            won.SetStateByIndex(GameTool::GetDays(GlobalData::ChallengeStartTime, {2026, 1, day}) - 1, true);
        UserData::ChallengeRewardState.Set(won);
        player.OpenLevel([] { GameManager::Instance()->CreateDailyGame(DateTime{2026, 1, 10}); });
        GameManager::OnGameFinish().Raise(false);
    };
    ASSERT_TRUE(WinAndKill(folder / "daily", SaveAtLevel(15, 3), winTheTenthDay, 0.3f));
    Player player({}, {.DataFolder = folder / "daily"});
    EXPECT_EQ(UserData::BackProp(), GlobalData::BACK_PROP_COUNT + 1);
    EXPECT_EQ(UserData::AddProp(), GlobalData::ADD_PROP_COUNT + 1);
    EXPECT_EQ(player.Restart().Saved("BackProp"), GlobalData::BACK_PROP_COUNT + 1) << "paid once";
}

TEST(LevelEnd, AMonthPaysOnItsTenthTwentiethAndLastDay) {
    // The bar runs to 10, then 20, then the 31 days of January. Reaching an end pays 1, 2 or 3 of
    // each prop and offers Claim; the other days offer Next.
    for (const auto& [day, bar, props] : {std::tuple{9, "9/10", 0},
                                          {10, "10/10", 1},
                                          {11, "11/20", 0},
                                          {20, "20/20", 2},
                                          {30, "30/31", 0},
                                          {31, "31/31", 3}}) {
        SCOPED_TRACE(day);
        Player player(SaveAtLevel(15, 3));
        WinDayOfMonth(player, day).WaitFor(bar).Tap(props > 0 ? "Claim" : "Next").WaitUntilGone("GamePanel");
        EXPECT_EQ(UserData::BackProp(), GlobalData::BACK_PROP_COUNT + props);
        EXPECT_EQ(UserData::AddProp(), GlobalData::ADD_PROP_COUNT + props);
        EXPECT_EQ(Player::Saved("CoinCollectInfo"), 3);
    }
}

TEST(LevelEnd, ADayWonAgainCountsForNothing) {
    Player player(SaveAtLevel(15));
    WinDayOfMonth(player, 10).Tap("Claim").WaitUntilGone("RewardPanel");
    // The tenth is already won, so no box shows and the single prop from the first win stays the
    // total gain.
    WinAtOnce(player.OpenLevel([] { Game().CreateDailyGame(DateTime{2026, 1, 10}); })).WaitFor("Next");
    EXPECT_FALSE(player.Sees("BoxSection"));
    EXPECT_EQ(UserData::BackProp(), GlobalData::BACK_PROP_COUNT + 1);
}

TEST(LevelEnd, TheRoomLayoutPaysFragmentsAndAVideoDoublesThemOnce) {
    Player player(SaveAtLevel(22));
    UIFinishPanel* panel = Screens().FinishPanelB;
    WinAtOnce(player.OpenLevel(), panel);
    const int won = UserData::RoomFragment();
    EXPECT_THAT(won, testing::AnyOf(1, 2));
    player.Host().Video = VideoAnswer::Skipped;
    player.Tap("FragmentVideo").Wait(3);
    EXPECT_EQ(UserData::RoomFragment(), won);
    // The video answers twice and the button is tapped again, yet the total may only double: 2
    // fragments become 4, not 6 or 8.
    player.Host().Video = VideoAnswer::Twice;
    player.Tap("FragmentVideo")
        .WaitFor(fmt::format("+{}", 2 * won))
        .Wait(2)
        .Tap(panel->VideoBtn->GetNode())
        .Wait(2);
    EXPECT_EQ(UserData::RoomFragment(), 2 * won);
    EXPECT_THAT(player.Host().Events(), Contains(HasSubstr("LevelPiece")));
}

TEST(LevelEnd, TheRoomLayoutComesBackAfterItsBoxWithTheDearestAffordableSkin) {
    Save save = SaveAtLevel(22, 107);
    // The box fills at 107 and adds 40 coins: 290 + 40 is 330, enough for the skin at 320.
    save["Coin"] = 290;
    Player player(save);
    WinAtOnce(player.OpenLevel(), Screens().FinishPanelB).Tap("Claim").WaitUntilGone("RewardPanel");
    EXPECT_TRUE(player.CanTap("Next"));
    EXPECT_EQ(Game().Level(), 22);
    ASSERT_TRUE(SkinManager::NewUnlockSkinData());
    EXPECT_EQ(SkinManager::NewUnlockSkinData()->LimitValue, 320);
}

}  // namespace
}  // namespace quintrel
