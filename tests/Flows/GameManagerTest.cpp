// What surrounds a level: its record, ads, focus, dialogs, skins and sounds.
#include <gmock/gmock.h>

#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Services/Json.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/RewardedVideo.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

// Plays the first move of the current board's solution and waits until the balls lie still, so the
// next tap meets a resting board.
void MakeAMove(Player& player) {
    const Move move = Player::Solution().front();
    player.MoveBalls(move.From, move.To).WaitForRest();
}

TEST(GameManager, TheLevelRecordCountsPlayTimeAndHelps) {
    Player player(Save{{"Stage", 4}});
    player.OpenLevel().Tap("Replay").WaitForRest();
    MakeAMove(player);
    // The minute spent in the settings must not count as play time, which is why the record has to
    // stay under 20 seconds.
    player.Tap("Undo").Tap("Settings").Wait(60).Tap("Close").Wait(1);
    // Counted before the level is solved, while the board still has its solution ahead. The move
    // that was undone is not part of the record's count.
    const int moves = Count(Player::Solution());
    player.SolveLevel();

    const std::string sent = player.Host().Records().at(0);
    // The record has other text in front, so the JSON is read from the first brace on.
    const Json record = Json::parse(sent.substr(sent.find('{')));
    EXPECT_EQ(record["level_type"], "normal");
    EXPECT_EQ(record["ball_level"], 4);
    EXPECT_EQ(record["moves"], moves);
    EXPECT_EQ(record["withdraw_use"], 1);
    EXPECT_EQ(record["restart_times"], 1);
    EXPECT_THAT(record["time"].get<int>(), testing::AllOf(testing::Gt(1), testing::Lt(20)));
    // The saved counters start again from zero once the level is won.
    EXPECT_EQ(player.Saved("WithdrawCount") + player.Saved("BQRestartCount"), 0);
}

TEST(GameManager, AReplayShowsAnInterstitialOnlyAfterAMoveAndAboveLevelFive) {
    // The expected count is the stage less 5: none at level 5, one at level 6. The first replay
    // comes before any move, so it must add nothing at level 6 either.
    for (const int stage : {5, 6}) {
        Player player(Save{{"Stage", stage}, {"ShowChampionshipStart", 1}});
        player.Host().SetInterstitialReady(true);
        player.OpenLevel().Tap("Replay").WaitForRest();
        MakeAMove(player);
        player.Tap("Replay").Wait(2).WaitForRest();
        // A replay also clears the moves that could be undone.
        EXPECT_FALSE(TubeManager::Instance()->CanStepBack());
        EXPECT_EQ(player.Host().Interstitials(), stage - 5);
        EXPECT_EQ(player.Saved("RetryTime"), stage - 5);
    }
}

TEST(GameManager, OnlyTheLatestVideoRequestHearsTheAnswer) {
    Player player(Save{{"Stage", 4}});
    // Answers are held until FinishVideo, so the second request is made while the first still
    // waits.
    player.Host().Video = VideoAnswer::Late;
    std::vector<std::string> heard;
    for (const std::string name : {"Coin", "Skin"}) {
        RewardedVideo::Offer(Screens(), {name}, [&heard, name](bool) { heard.push_back(name); });
        player.Wait(1);
    }
    player.Host().FinishVideo();
    // A second answer finds no one listening, so "Skin" is heard once.
    player.Host().FinishVideo();
    player.Wait(1);
    EXPECT_THAT(heard, ElementsAre("Skin"));

    player.Host().SetVideoReady(false);
    // With no video ready the offer is refused at once, and the player is told by a message.
    EXPECT_FALSE(RewardedVideo::Offer(Screens(), {"Coin"}, {}));
    player.WaitFor("No video right now. Try again soon!");
}

TEST(GameManager, OnlyAnAbsenceOfFourDaysKeepsTheTimeOfLeaving) {
    Player player(Save{{"Stage", 4}});
    for (const int days : {3, 4}) {
        App().SetFocus(false);
        // A frame runs after each change of focus so that the game notices it before the clock
        // moves on.
        player.Frames();
        player.WallClock().Advance(TimeSpan::FromDays(days));
        App().SetFocus(true);
        player.Frames();
        // After three days the time of leaving is back at its minimum, after four it is kept.
        EXPECT_EQ(UserData::LogoutTime() != DateTime::Min(), days == 4);
    }
    // One alarm for each of the two times the game was left.
    EXPECT_EQ(player.Host().Count("setNotificationAlarm"), 2);
}

TEST(GameManager, GivingUpASpecialLevelLeadsToTheNextNormalOne) {
    Player player(Save{{"Stage", 16}, {"ShowChampionshipStart", 1}});
    player.OpenLevel([] { GameManager::Instance()->CreateSpecialGame(3); });
    // The path picks the button inside the quit panel, which "Leave" brings up.
    player.Tap("Leave").Tap("QuitPanel/Quit").WaitFor("Level 16").SolveLevel();
    EXPECT_EQ(UserData::SpecialStage(), 1);
}

TEST(GameManager, ABoardThatIsResumedAtOnceIsNotHiddenLater) {
    Player player(Save{{"Stage", 4}});
    player.OpenLevel();
    Screens().GamePanel->BackHome(true);
    // The board is reopened half a second into the way home. The next second gives a late hiding
    // time to strike, and solving the level shows that the board can still be played.
    player.Wait(0.5f).OpenLevel().Wait(1).SolveLevel();
}

TEST(Skins, AnUnknownSavedSkinShowsTheDefaultOfItsKind) {
    // None of the three saved numbers has a skin, so each kind must fall back on its own default
    // and not on another's.
    Player player(Save{{"Stage", 4}, {"TubeSkin", 7}, {"BallSkin", 1000002}, {"Theme", 1001999}});
    player.OpenLevel();
    const Tube& tube = *TubeManager::Instance()->TubeList.front();
    EXPECT_EQ(tube.TubeImage->Source->Name, "tube_glass");
    EXPECT_THAT(tube.CurBallList.front()->CurImage->Source->Name, testing::StartsWith("classic_"));
    EXPECT_EQ(SkinManager::Instance()->ThemeRawImage->Source->Name, "theme_night");
}

TEST(Skins, EveryBallSkinReachesTheBoardWithAllItsColours) {
    Player player(Save{{"Stage", 4}});
    player.OpenLevel();
    // The same ball is watched throughout, so a new skin must reach a board already in play
    // without reopening the level.
    const Ball& ball = *TubeManager::Instance()->TubeList.front()->CurBallList.front();
    for (const SkinData* skin : DataManager::GetBallSkinDataList()) {
        UserData::BallSkin.Set(skin->ID);
        SkinManager::Instance()->UpdateBallSkin();
        EXPECT_EQ(Count(SkinManager::Instance()->BallSpriteList), Puzzle::kColors + 2);
        // The colour is written with two digits, so colour 3 ends in "_03".
        EXPECT_EQ(ball.CurImage->Source->Name, fmt::format("{}_{:02}", skin->ResourceName, ball.Color));
    }
}

TEST(Sounds, TheSwitchesGovernLandingsClicksAndVibration) {
    // The switch value is also the number of calls expected: none when off, one when on.
    for (const int on : {0, 1}) {
        std::map<std::string, int> played;
        Player player(Save{{"SoundState", on}, {"VibrateState", on}});
        App().GetAudio().OnPlay = [&played](const AudioClip& clip) { ++played[clip.Name]; };
        player.SolveLevel().WaitForRest();
        AudioManager::PlayButtonSound();
        // No frame passes between the two presses, and they must sound as one.
        AudioManager::PlayButtonSound();
        EXPECT_EQ(played["Ball"], on);
        EXPECT_EQ(played["Button"], on);
        EXPECT_EQ(player.Host().Count("VibrateMid"), on);
    }
}

}  // namespace
}  // namespace quintrel
