#include <gmock/gmock.h>

#include "Anima/FingerAnima.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

std::string PointedAt() {
    const Node* target = Screens().FingerAnima->TargetTran();
    return target ? target->Name : "";
}

TEST(Home, TakesNoPressDuringItsEntrance) {
    Player player(Save{{"Stage", 3}});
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
    EXPECT_EQ(TubeManager::Instance()->GetStepBackCount(), 1);
    EXPECT_EQ(player.SolveLevel().Saved("Stage"), 5);
}

TEST(Home, TheFingerShowsEachNewFeatureUntilItIsTried) {
    Player player(Save{{"Stage", 15}});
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
    player.Tap("Settings").Tap("Sound").Tap("Vibration").Tap("Vibration");
    EXPECT_FALSE(player.Sees("Home"));
    EXPECT_FALSE(player.Sees("Daily"));
    player.Restart();
    EXPECT_FALSE(AudioManager::SoundState());
    EXPECT_TRUE(AudioManager::VibrateState());
}

}  // namespace
}  // namespace quintrel
