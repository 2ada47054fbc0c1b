/*
 * Plays whole reward flows through a scripted player and checks what is paid, both in the save and
 * on the screen. The coin box tests share a fixture that wins level 13 and waits until the box can
 * be claimed. They press Claim, Video or both, with the video's answer chosen through the host,
 * and end in one common check of coins, level and levels started. The later tests start a player
 * of their own for the month box, the room box and the welcome gift, and one drives the month's
 * bar without a player.
 */
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "Scenes/Kit/Prizes.h"
#include "Support/PlayerRewards.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIWelcomePanel.h"

namespace quintrel {
namespace {

/// The first coin box has opened, at the end of level 13.
class CoinBox : public testing::Test {
protected:
    // The counter is added after the win, so it sees just the levels prepared once this box is up.
    CoinBox() {
        WinAtOnce(player.OpenLevel());
        GameManager::OnGamePrepare().Add(box, [this] { ++levelsStarted; });
        player.WaitUntil([this] { return player.CanTap("Claim"); }, "Claim");
    }

    // The first wait matters when the pointer is already on the multiplier: it could move off
    // before the tap lands. Waiting for it to leave and come back puts the tap at the start of its
    // stay.
    void StopPointerOn(int multiplier) {
        player.WaitUntil([&] { return box.CurRadio != multiplier; }, "the pointer to leave");
        player.WaitUntil([&] { return box.CurRadio == multiplier; }, "the pointer to come");
        player.Tap(box.VideoBtn->GetNode());
    }

    // A box that closes twice would prepare two levels, so levelsStarted must be exactly 1. The
    // four seconds after the panel has gone leave time for such a second start, and for the label
    // to count up to the saved coins.
    void ExpectEndWith(int coins) {
        player.WaitUntilGone("RewardPanel").Wait(4);
        EXPECT_EQ(Player::Saved("Coin"), coins);
        EXPECT_EQ(box.Coins->CoinLabel->Text, std::to_string(coins));
        EXPECT_EQ(levelsStarted, 1);
        EXPECT_EQ(GameManager::Instance()->Level(), 14);
        EXPECT_EQ(GameManager::Instance()->State, GameManager::GameState::WaitUser);
    }

    static Save WithoutSkinOffers() {
        Save save = SaveAtLevel(13, 9);
        save["ShowCoinUnlock"] = 0;
        return save;
    }

    // The order of these members matters: the player starts the game, and only then can the panel
    // be taken from its screens.
    Player player{WithoutSkinOffers()};
    UIRewardPanel& box = *Screens().RewardPanel;
    int levelsStarted = 0;
};

// The box holds 40 coins. The label still reads 0 just after the press, and a second Claim or a
// Video that got through would show as more coins, a second level or a played video.
TEST_F(CoinBox, ClaimCountsUpWhenTheCoinsLandAndTakesNoMorePresses) {
    player.Tap("Claim");
    EXPECT_EQ(box.Coins->CoinLabel->Text, "0");
    player.Tap("Claim").Tap("Video");
    ExpectEndWith(40);
    EXPECT_EQ(player.Host().Videos(), 0);
}

// The host answers twice for one video. The box must still pay 40 x 3 = 120, and report each event
// a single time.
TEST_F(CoinBox, AVideoPaysOnceAtThePointer) {
    player.Host().Video = VideoAnswer::Twice;
    StopPointerOn(3);
    ExpectEndWith(120);
    EXPECT_EQ(player.Host().Videos(), 1);
    for (const char* event :
         {"appear/appearposition/Coin", "show/showposition/Coin", "success/successposition/Coin"}) {
        EXPECT_THAT(player.Host().Events(), testing::Contains(event).Times(1));
    }
}

// Three ways to get no reward. The video that is not ready ends in a toast and is not counted, so
// the host has played two. After each of those, 2.1 seconds are enough for the buttons to work
// again, and Claim then pays the plain 40.
TEST_F(CoinBox, AVideoThatIsRefusedSkippedOrUnansweredGivesTheButtonsBack) {
    player.Host().SetVideoReady(false);
    player.Tap("Video").WaitFor("ToastPanel");
    player.Host().SetVideoReady(true);
    for (const VideoAnswer answer : {VideoAnswer::Skipped, VideoAnswer::Never}) {
        player.Host().Video = answer;
        StopPointerOn(4);
        player.Wait(2.1f);
    }
    EXPECT_EQ(player.Host().Videos(), 2);
    player.Tap("Claim");
    ExpectEndWith(40);
}

// The pointer stops on 4 and has swung on to 2 by the time the answer comes. Paying by its present
// place would give 80, not 40 x 4 = 160.
TEST_F(CoinBox, ALateAnswerPaysWhereThePointerStoppedNotWhereItIs) {
    player.Host().Video = VideoAnswer::Late;
    StopPointerOn(4);
    player.WaitUntil([&] { return box.CurRadio == 2; }, "the pointer to swing on");
    player.Host().FinishVideo();
    EXPECT_TRUE(player.Wait(0.1f).Sees("x160"));
    ExpectEndWith(160);
}

// The answer arrives 0.3 seconds after Claim, while the box is closing. The total is 120, so the
// multiplied amount takes the place of the plain 40 and is not added to it.
TEST_F(CoinBox, AnAnswerDuringTheClaimPaysButClosesOnce) {
    player.Host().Video = VideoAnswer::Late;
    StopPointerOn(3);
    player.Wait(2.1f).Tap("Claim").Wait(0.3f).Host().FinishVideo();
    ExpectEndWith(120);
}

// The first box is claimed and gone when its video is answered, with a room box now on the same
// panel. The first box comes to 40 x 3 = 120 and the room box stays at its own 100, which makes
// 220; a doubled room box would show x200.
TEST_F(CoinBox, AnAnswerDuringTheNextBoxPaysForItsOwnBoxOnly) {
    player.Host().Video = VideoAnswer::Late;
    StopPointerOn(3);
    player.Wait(2.1f).Tap("Claim").WaitUntilGone("RewardPanel");
    OpenRoomBox(player).Wait(1).Host().FinishVideo();
    EXPECT_TRUE(player.Wait(5).Sees("x100"));
    player.Tap("Claim");
    ExpectEndWith(220);
}

TEST(RewardBox, AVideoDoublesAMonthBox) {
    Player player(SaveAtLevel(15));
    WinDayOfMonth(player, 20).Tap("Video").WaitFor("x4").WaitUntilGone("RewardPanel");
    EXPECT_EQ(UserData::BackProp(), GlobalData::BACK_PROP_COUNT + 4);
    EXPECT_EQ(UserData::AddProp(), GlobalData::ADD_PROP_COUNT + 4);
    // The box is reported as number 1 when it is paid, and as kind 2 when it is doubled.
    for (const char* id : {"2026011", "2026012"}) {
        EXPECT_THAT(player.Host().Events(), testing::Contains(testing::EndsWith(id)));
    }
}

TEST(RewardBox, AVideoDoublesARoomBoxWhichIsRicherInTheFirstTwoRooms) {
    // Doubled amounts: room 2 gives 2 x 2 = 4 props and room 3 gives 2 x 1 = 2, while the coins
    // are 2 x 100 in both.
    for (const auto& [room, props] : {std::pair{2, 4}, {3, 2}}) {
        Player player(Save{{"Stage", 22}, {"AddProp", 0}, {"RoomID", room}, {"ShowRoomID", room}});
        OpenRoomBox(player).Tap("Video").WaitFor("x200").WaitUntilGone("RewardPanel").Wait(1);
        EXPECT_EQ(UserData::AddProp(), props);
        EXPECT_EQ(UserData::Coin(), 200);
        EXPECT_EQ(Screens().RewardPanel->Coins->CoinLabel->Text, "200");
    }
}

// The bar does not grow evenly with the days: 20 of 30 stands at 0.6107, not 0.6667. The step from
// day 20 to 21 is 0.0865, but from 21 to 29 it is about 0.03 a day. A box loses its label on the
// day it is reached, so day 20 reads ",,30,".
TEST(RewardBox, TheMonthBarGivesEachBoxAThird) {
    const Driver driver;
    const RewardSlider& bar = *kit::MonthBar(Driver::Canvas(), kit::kCentre);
    for (const auto& [days, value, labels] : {std::tuple{0, 0.0, "10,20,30,"},
                                              {20, 0.6107, ",,30,"},
                                              {21, 0.6972, ",,30,"},
                                              {29, 0.9415, ",,30,"},
                                              {30, 1.0, ",,,"}}) {
        bar.SetData(days, 30);
        EXPECT_NEAR(bar.CurSlider->Value(), value, 1e-4);
        std::string shown;
        for (const DailyBoxReward* box : bar.DailyBoxRewardList) shown += box->ItemLabel->Text + ",";
        EXPECT_EQ(shown, labels);
    }
}

// The player leaves at 23:00. After 72 hours it is 23:00 again and three midnights have passed;
// after 73.5 hours it is 00:30, just past the fourth. Counting full 24-hour days would give three
// in both cases.
TEST(WelcomeGift, IsDueFromTheFourthMidnightAfterLeaving) {
    for (const auto& [hoursAway, due] : {std::pair{72.0, false}, {73.5, true}}) {
        Player player(SaveAtLevel(8), {.Now = {2026, 3, 9, 23}});
        player.Restart(TimeSpan::FromHours(hoursAway));
        EXPECT_EQ(UIWelcomePanel::IsDue(), due) << hoursAway;
    }
}

// The logout time is back to 0 in both cases, gift or not. The second restart then shows that the
// gift is neither offered nor paid again.
TEST(WelcomeGift, OpensByItselfAfterFiveDaysButNotAfterThreeAndOnlyOnce) {
    for (const auto& [daysAway, gifts] : {std::pair{3, 0}, {5, 1}}) {
        SCOPED_TRACE(daysAway);
        Player player(Save{{"Stage", 4}, {"Coin", 25}});
        player.Restart(TimeSpan::FromDays(daysAway)).Wait(3);
        ASSERT_EQ(player.Sees("WelcomePanel"), gifts > 0);
        if (gifts > 0) player.Tap("Claim").WaitUntilGone("WelcomePanel");
        EXPECT_EQ(Player::SavedText("LogoutTime"), "0");

        const int coins = 25 + gifts * GlobalData::WelcomeCoinReward;
        EXPECT_TRUE(player.Tap("Skins").Wait(1).Sees(std::to_string(coins)));
        EXPECT_FALSE(player.Restart().Wait(3).Sees("WelcomePanel"));
        EXPECT_EQ(Player::Saved("Coin"), coins);
        EXPECT_THAT(player.Host().Events(), testing::Contains("ReturnReward/Return_Reward/1").Times(gifts));
    }
}

// The save holds the gift as soon as the panel opens, so closing the game before Claim loses
// nothing: 25 coins become 325, and the props go from 1 to 7 and from 0 to 3. The label stays at
// 25 until a press of Claim is accepted.
TEST(WelcomeGift, IsPaidAsItOpensAndCountedUpOnClaim) {
    Player player(Save{{"Stage", 8}, {"Coin", 25}, {"AddProp", 0}, {"BackProp", 1}});
    player.Restart(TimeSpan::FromDays(5));
    UIWelcomePanel& gift = *Screens().WelcomePanel;
    gift.ShowUI();
    EXPECT_FALSE(UIWelcomePanel::IsDue());
    EXPECT_THAT((std::array{Player::Saved("Coin"), Player::Saved("BackProp"), Player::Saved("AddProp")}),
                testing::ElementsAre(325, 7, 3));
    player.Wait(1.2f).Tap(gift.ClaimBtn->GetNode()).Wait(3);
    EXPECT_EQ(gift.Coins->CoinLabel->Text, "25") << "a press during the appearance does nothing";
    player.Tap("Claim").WaitUntilGone("WelcomePanel").Wait(1);
    EXPECT_EQ(gift.Coins->CoinLabel->Text, "325");
}

}  // namespace
}  // namespace quintrel
