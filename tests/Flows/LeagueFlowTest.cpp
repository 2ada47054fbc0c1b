/*
 * Plays league levels through a LeaguePlayer and checks the standings, the climb on the result
 * screen, the prizes and the player's name and portrait. Rows on screen are turned into text such
 * as "1 Robin 4", which the tests compare with what the scores given to Against should lead to.
 * Saves carry gold and counts from one run to the next, and moving the wall clock or restarting
 * later ends a league. Waits bring a screen into the wanted state before its rows are read.
 */
#include <gmock/gmock.h>

#include <set>

#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Championship/LeagueLook.h"
#include "Championship/UIChampionshipHelpPanel.h"
#include "Championship/UIGoldLeagueDialog.h"
#include "Championship/UIGoldLeagueFinishPanel.h"
#include "Championship/UserSettingItem.h"
#include "Data/GlobalData.h"
#include "Engine/Services/Audio.h"
#include "Support/LeaguePlayer.h"
#include "UI/Framework/UIManager.h"
#include "UI/UISettingPanel.h"

namespace quintrel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A negative RobotID marks the player's own row. Rivals are written as "rival", so an expected row
// rests on rank and score alone and not on a rival's name.
std::string Words(const NormalGoldLeagueItem& row) {
    return fmt::format("{} {} {}", row.RankLabel->Text,
                       row.CurData->RobotID < 0 ? row.NameLabel->Text : "rival", row.ScoreLabel->Text);
}

/// "rank name gold" of each row in view.
std::vector<std::string> Rows(const StandingsView& view) {
    std::vector<std::string> rows;
    for (const NormalGoldLeagueItem* row : view.ShowList()) {
        if (row->CurGroup->Alpha > 0) rows.push_back(Words(*row));
    }
    return rows;
}

std::vector<std::string> ResultRows() {
    return Rows(*Screens().GoldLeagueFinishPanel);
}

/// Opens the standings from the board, reads them and closes them again.
std::vector<std::string> LookAtStandings(Player& player) {
    player.Tap("League").Wait(1.2f);
    std::vector<std::string> rows = Rows(*Screens().GoldLeagueDialog);
    // Words hides the rivals' names, so they are added here: two looks are equal only if the same
    // rivals stand in the same order.
    for (const auto* row : Screens().GoldLeagueDialog->ShowList()) rows.push_back(row->NameLabel->Text);
    player.Tap("GoldLeagueDialog/Close");
    return rows;
}

/// The cells fill the view, a pitch apart, and no two of the rows on show have the same rank or the same
/// rival.
void ExpectSoundList(const UIGoldLeagueFinishPanel& panel) {
    const auto cells = panel.ShowList();
    const Rect view = panel.ScrollRect->GetNode().LocalRect();
    // The first cell must reach the top of the view and the last its bottom, within 0.1, or an
    // empty strip would show.
    ASSERT_GE(panel.ScrollRect->CellBounds(cells.front()->GetIndexID()).Max.y, view.Max.y - 0.1f);
    ASSERT_LE(panel.ScrollRect->CellBounds(cells.back()->GetIndexID()).Min.y, view.Min.y + 0.1f);
    ASSERT_EQ(cells.size(), panel.ScrollRect->Content->Children().size());
    std::set<std::string> ranks;
    std::set<int> players;
    const auto see = [&](const NormalGoldLeagueItem& row) {
        if (row.CurGroup->Alpha == 0) return;
        EXPECT_TRUE(ranks.insert(row.RankLabel->Text).second) << Words(row);
        EXPECT_TRUE(players.insert(row.CurData->RobotID).second) << Words(row);
    };
    // The carried row goes into the same sets as the cells, so showing the player both there and
    // in the list fails on the repeated RobotID.
    see(*panel.SelfGoldLeagueItem);
    for (int i = 0; i < Count(cells); ++i) {
        see(*cells[i]);
        EXPECT_NEAR(cells[0]->GetNode().AnchoredPosition.y - cells[i]->GetNode().AnchoredPosition.y,
                    static_cast<float>(i) * GoldLeagueItemBase::kRowPitch, 0.1f);
    }
}

TEST(LeagueFlow, TheFirstLeagueLevelIntroducesItOnceAndItsStandingsSurviveARestart) {
    LeaguePlayer player(Save{{"Stage", 6}, {"ShowChampionshipStart", 0}});
    player.OpenLevel().Tap("Start").WaitUntilGone("BallChallengeDialog");
    EXPECT_EQ(player.Saved("League"), 8);
    player.Tap("League").WaitFor("The top 60% win the best prizes").Tap("ChampionshipHelpPanel/Continue");
    EXPECT_THAT(Rows(*Screens().GoldLeagueDialog), Contains("1 Robin 0"));
    player.Tap("GoldLeagueDialog/Close");

    player.Win(3).Tap("Continue").WaitFor("FinishPanel");
    EXPECT_EQ(player.Saved("GoldBall"), 3);
    const auto standings = LookAtStandings(player.OpenLevel());
    player.Restart().OpenLevel();
    EXPECT_FALSE(player.Sees("BallChallengeDialog"));
    EXPECT_EQ(LookAtStandings(player), standings);
    EXPECT_THAT(player.Log().Problems(), IsEmpty());
}

TEST(LeagueFlow, AClimbFromTheBottomToTheTopKeepsEveryRowInItsPlace) {
    LeaguePlayer player;
    // With no gold the player starts below every rival at rank 50, and 4 beats the best rival's 3,
    // so the climb covers the whole list.
    player.Against({3, 2}).OpenLevel();
    player.Win(4).Wait(0.3f);
    EXPECT_THAT(ResultRows(), Contains("50 Robin 0"));
    const UIGoldLeagueFinishPanel& panel = *Screens().GoldLeagueFinishPanel;
    // A drag must not pull the list from under the row that is being carried.
    player.Drag(player.CentreOf(panel.ScrollRect->GetNode()), {0, -200});
    float last = panel.ScrollRect->Content->AnchoredPosition.y;
    player.WaitUntil(
        [&] {
            ExpectSoundList(panel);
            const float now = panel.ScrollRect->Content->AnchoredPosition.y;
            // exchange hands back the position of the previous look while storing the new one. The
            // difference must lie within 25 plus or minus 25.1, so from -0.1 to 50.1: standing
            // still passes, moving back or by more than about 50 fails.
            EXPECT_NEAR(std::exchange(last, now) - now, 25, 25.1f)
                << "the list only moves on, and never jumps";
            // A failed ASSERT leaves just ExpectSoundList, so the wait itself has to stop on a
            // failure, or later frames would report it again.
            return !panel.PlayAnima() || testing::Test::HasFailure();
        },
        "the climb");
    EXPECT_THAT(ResultRows(), IsSupersetOf({"1 Robin 4", "2 rival 3", "3 rival 2", "7 rival 2"}));
    // Once the climb is over the carried row is hidden and the list's own cell shows the player.
    EXPECT_EQ(panel.SelfGoldLeagueItem->CurGroup->Alpha, 0);
}

TEST(LeagueFlow, ATieGoesToThePlayerAndASmallGainOrNoneLeavesTheRank) {
    LeaguePlayer player(Save{{"GoldBall", 10}});
    player.Against({30, 20, 15, 12, 5});
    // Gold adds up over the four levels: 10 stays fifth behind 12, then 12 ties the rival with 12
    // and takes rank 4, 13 moves nobody, and 15 ties for rank 3.
    for (const auto& [gold, above, own, below] : {std::tuple{0, "4 rival 12", "5 Robin 10", "6 rival 5"},
                                                  {2, "3 rival 15", "4 Robin 12", "5 rival 12"},
                                                  {1, "3 rival 15", "4 Robin 13", "5 rival 12"},
                                                  {2, "2 rival 20", "3 Robin 15", "4 rival 15"}}) {
        player.OpenLevel();
        player.Win(gold).WaitForResult();
        EXPECT_THAT(ResultRows(), IsSupersetOf({above, own, below}));
        player.Tap("Continue").WaitFor("FinishPanel");
    }
}

TEST(LeagueFlow, ALeagueThatEndsOnTheResultScreenIsPaidOnceAndSoIsTheSecond) {
    LeaguePlayer player(Save{{"GoldBall", 8}, {"Coin", 100}});
    player.Against({20, 10}).OpenLevel();
    // IDs count from 0, so 1 is the second rank: 8 + 2 ties the rival with 10 and stays behind 20.
    const LeagueRankData second = ChampionshipTool::GetLeagueRankDataByID(1);
    player.Win(2).WaitForResult().WallClock().Advance(TimeSpan::FromDays(1));
    // Claim is tapped a second time to show that one prize is paid, not two.
    player.WaitFor("Finished").Tap("Continue").Tap("Claim").Tap(*player.Find("Claim"));
    player.WaitFor("CoinCounter/100").WaitFor(fmt::format("CoinCounter/{}", 100 + second.coin));
    player.WaitFor("FinishPanel");
    EXPECT_EQ(player.Saved("Coin"), 100 + second.coin);
    EXPECT_EQ(player.Saved("BackProp"), GlobalData::BACK_PROP_COUNT + second.item);

    player.Restart().OpenLevel();
    player.Win(1).Tap("Continue").WaitFor("FinishPanel");
    EXPECT_EQ(std::tuple(player.Saved("LeagueCount"), player.Saved("GoldBall"), player.Saved("PlayerLevel")),
              std::tuple(1, 1, 2));

    player.OpenLevel().WallClock().Advance(TimeSpan::FromDays(1));
    player.Win(0).Tap("Continue").WaitFor("Rank/50").Tap("Claim").WaitFor("FinishPanel");
    EXPECT_EQ(player.Saved("Coin"), 100 + second.coin + ChampionshipTool::GetLeagueRankDataByID(49).coin);
    EXPECT_EQ(std::tuple(player.Saved("LeagueCount"), player.Saved("PlayerLevel")), std::tuple(2, 1));
}

TEST(LeagueFlow, ALeagueThatEndedWhileTheGameWasClosedIsPaidAtTheNextLevelEvenIfNeverClaimed) {
    // Without the claim the game is restarted with the prize still on offer; the saved coins and
    // props must come out the same.
    for (const bool claims : {true, false}) {
        LeaguePlayer player(Save{{"GoldBall", 30}, {"LeagueCount", 1}, {"ShowChampionshipHelp", 1}});
        player.Against({20}).Restart(TimeSpan::FromDays(2));
        const LeagueRankData first = ChampionshipTool::GetLeagueRankDataByID(0);
        player.Tap("Play").WaitFor("Finished").WaitFor("Claim");
        if (claims) {
            player.Tap("Claim").WaitUntilGone("GoldLeagueRewardPanel").WaitFor("23h 59m").Wait(1);
            EXPECT_THAT(Rows(*Screens().GoldLeagueDialog), Contains("1 Robin 0"));
            player.Tap("GoldLeagueDialog/Close").SolveLevel();
        }
        player.Restart().Tap("Play").Wait(4);
        EXPECT_FALSE(player.Sees("GoldLeagueDialog"));
        EXPECT_EQ(player.Saved("LeagueCount"), 2);
        EXPECT_EQ(player.Saved("Coin"), first.coin);
        EXPECT_EQ(player.Saved("AddProp"), GlobalData::ADD_PROP_COUNT + first.item);
    }
}

TEST(LeagueFlow, TheButtonsOfABusyScreenClickButDoNotAct) {
    int clicks = 0;
    LeaguePlayer player;
    player.Against({3}).OpenLevel();
    // Counting the clips named Button tells a tap that was heard from one that missed the button.
    App().GetAudio().OnPlay = [&clicks](const AudioClip& clip) { clicks += clip.Name == "Button"; };
    const auto expectOnlyAClick = [&](const Button& button) {
        clicks = 0;
        player.Wait(0.5f).Tap(button.GetNode());
        EXPECT_EQ(clicks, 1);
    };
    player.Win(4);
    expectOnlyAClick(*Screens().GoldLeagueFinishPanel->TipBtn);
    EXPECT_FALSE(Screens().ChampionshipHelpPanel->IsShown());

    player.Tap("GoldLeagueFinishPanel/Help");
    expectOnlyAClick(*Screens().ChampionshipHelpPanel->GlobalBtn);
    EXPECT_TRUE(Screens().ChampionshipHelpPanel->IsShown());
}

TEST(LeagueFlow, TheNameAndThePortraitAreEditedInTheSettings) {
    LeaguePlayer player(Save{{"ShowChampionshipHelp", 1}});
    const auto rename = [&](std::string typed) {
        player.Tap("Edit");
        // kMaxNameLength presses empty the field whatever name of allowed length it holds.
        for (int erased = 0; erased < ChampionshipData::kMaxNameLength; ++erased)
            player.Press(Key::Backspace);
        player.Type(std::move(typed));
        player.Press(Key::Enter);
        EXPECT_TRUE(player.Sees(player.SavedText("PlayerName")));
        return player.SavedText("PlayerName");
    };
    player.OpenLevel().Tap("Settings");
    EXPECT_EQ(rename("   "), "Robin");
    // Twelve characters are refused whole, not cut. The next name is typed with 13, but 9 are left
    // without the outer spaces, so it is trimmed before it is measured.
    EXPECT_EQ(rename("Twelve chars"), "Robin");
    EXPECT_EQ(rename("  Åsa Ström  "), "Åsa Ström");

    player.Tap("Portrait").Tap("Portrait 3").Tap("PortraitDialog/Close").WaitUntilGone("PortraitDialog");
    // Closing the dialog without Save drops the choice.
    EXPECT_EQ(ChampionshipData::PlayerProfile(), 0);
    player.Tap("Portrait").Tap("Portrait 5").Tap("Save").WaitUntilGone("PortraitDialog").Wait(0.2f);
    EXPECT_EQ(Screens().SettingPanel->UserSetting->ProfileImg->Source, LeagueLook::Portrait(5));
    EXPECT_THAT(LookAtStandings(player.Tap("SettingPanel/Close")), Contains("1 Åsa Ström 0"));
}

}  // namespace
}  // namespace quintrel
