/*
 * Plays the home screen as a user would and checks what it shows, what it saves and how often it
 * draws. A test starts a Player from a Save, chains taps and waits on it, then reads the screen,
 * the saved values or the App. The waits matter: the entrance ignores presses and delays rest, so
 * kIdle spans the entrance plus the still time. PointedAt and Rests turn the finger's target and
 * the frame pace into values that the tests can compare.
 */
#include <gmock/gmock.h>

#include "Anima/FingerAnima.h"
#include "Engine/Core/Application.h"
#include "Engine/Ui/Input.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

// An absent target gives an empty string, so comparing with "" checks that the finger points at
// nothing.
std::string PointedAt() {
    const Node* target = Screens().FingerAnima->TargetTran();
    return target ? target->Name : "";
}

TEST(Home, TakesNoPressDuringItsEntrance) {
    Player player(Save{{"Stage", 3}});
    // At 1.35 s the entrance, which lasts 2.5 s, is still running.
    player.Wait(1.35f).TapAt(Player::CentreOf(*player.Find("Play")));
    EXPECT_TRUE(player.Wait(1).Sees("MainPanel"));
    EXPECT_FALSE(player.Tap("Level 3").Sees("MainPanel"));
}

TEST(Home, PlayResumesTheLevelThatWasLeft) {
    Player player(Save{{"Stage", 4}});
    player.Tap("Play").Wait(1);
    const Move first = player.Solution().front();
    player.MoveBalls(first.From, first.To).WaitForRest();
    player.Tap("Settings").Tap("Home").WaitFor("MainPanel").Tap("Play").WaitForRest();
    // One step to take back proves that the move made before leaving is still on the board; a
    // fresh level would count 0.
    EXPECT_EQ(TubeManager::Instance()->GetStepBackCount(), 1);
    EXPECT_EQ(player.SolveLevel().Saved("Stage"), 5);
}

TEST(Home, TheFingerShowsEachNewFeatureUntilItIsTried) {
    Player player(Save{{"Stage", 15}});
    // The comma runs the wait first and hands only PointedAt() to the comparison.
    EXPECT_EQ((player.Wait(2), PointedAt()), "Skins");
    player.Tap("Skins").Tap("Back").WaitUntilGone("SkinPanel").Wait(0.1f);
    EXPECT_EQ(PointedAt(), "Daily");
    EXPECT_TRUE(player.Sees("NewDay"));

    player.Tap("Daily").Tap("Close").WaitUntilGone("DailyChallengePanel").Wait(0.1f);
    EXPECT_EQ(PointedAt(), "");
    EXPECT_FALSE(player.Restart().Wait(2).Sees("NewDay"));
    EXPECT_TRUE(player.Restart(TimeSpan::FromDays(1)).Wait(2).Sees("NewDay"));
    EXPECT_EQ(PointedAt(), "");
}

TEST(Home, SettingsHaveNoHomeButtonAndTheirSwitchesAreSaved) {
    Player player(Save{{"Stage", 14}});
    // Sound is switched once and Vibration twice, so they must come back different: off and on.
    player.Tap("Settings").Tap("Sound").Tap("Vibration").Tap("Vibration");
    EXPECT_FALSE(player.Sees("Home"));
    EXPECT_FALSE(player.Sees("Daily"));
    player.Restart();
    EXPECT_FALSE(AudioManager::SoundState());
    EXPECT_TRUE(AudioManager::VibrateState());
}

bool Rests() {
    return App().GetPace().IsResting();
}

/// Untouched for long enough, after an entrance of two and a half seconds.
constexpr float kIdle = 2.5f + FramePace::kStillBeforeRest + 0.2f;
constexpr float kFullPeriod = 1.0f / 60;

TEST(Home, RestsUntouchedWithItsFingerAndATapOrAnotherScreenBringsTheFullRateBack) {
    for (const int skinTip : {0, 1}) {
        SCOPED_TRACE(skinTip ? "no finger" : "the finger beckons");
        Player player(Save{{"Stage", 8}, {"SkinTip", skinTip}});
        player.Wait(kIdle);
        EXPECT_EQ(PointedAt(), skinTip ? "" : "Skins");
        ASSERT_TRUE(Rests());
        EXPECT_FALSE(App().IsFrameDue(kFullPeriod)) << "at rest, every other wake-up runs a frame";
        EXPECT_TRUE(App().IsFrameDue(2 * kFullPeriod));

        const Vec2 settings = Player::CentreOf(*player.Find("Settings"));
        App().GetInput().Push(Input::Press{settings});
        EXPECT_TRUE(App().IsFrameDue(0)) << "a touch is answered at the next wake-up";
        player.Frames();
        EXPECT_FALSE(Rests()) << "the frame of the touch";
        // The release comes after the check, so the frame above has a press alone.
        App().GetInput().Push(Input::Release{settings});
        player.Wait(1).Tap("Close").WaitUntilGone("SettingPanel");
        EXPECT_TRUE(player.Wait(FramePace::kStillBeforeRest + 0.2f).Sees("MainPanel"));
        EXPECT_TRUE(Rests());
    }
}

TEST(Home, OnlyTheHomeScreenRestsAndItDoesAgainOnTheWayBackFromALevel) {
    Player player(Save{{"Stage", 8}, {"SkinTip", 1}});
    player.Wait(kIdle).Tap("Play").Wait(kIdle);
    EXPECT_FALSE(Rests()) << "the board keeps its rate";
    player.Tap("Settings").Wait(kIdle);
    EXPECT_FALSE(Rests()) << "a dialog keeps its rate";
    player.Tap("Home").WaitFor("MainPanel").Wait(kIdle);
    EXPECT_TRUE(Rests());
    player.Resize({600, 960});
    EXPECT_FALSE(Rests()) << "a change of the window's size";
}

}  // namespace
}  // namespace quintrel
