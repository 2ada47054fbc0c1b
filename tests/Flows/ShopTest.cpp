/*
 * Plays the shop as a player would, by taps, drags and wheel turns, and checks what reaches the
 * save, the host's events and the panels on the screen. The Shop fixture starts a game at level 60
 * with 130 coins and opens the shop before the test body; its TearDown then compares the coin
 * label with the save and looks for problems in the log. Tests that need another start make their
 * own Player. The panels are reached through Screens(), which the tests read only once a Player
 * has been made.
 */
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "Scenes/Shop/SkinCard.h"
#include "Support/PagesScreen.h"
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/SkinItem.h"
#include "UI/Shop/UINewSkinPanel.h"
#include "UI/Shop/UISkinPanel.h"

namespace quintrel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// At level 60 kOcean can be equipped with a tap, while kDunes is unlocked by a video. kWaves costs
// 120 of the 130 coins, and kCity more than the 10 that are then left.
constexpr int kOcean = 1001002, kDunes = 1001101, kWaves = 1001201, kCity = 1001202, kGem = 1002201;
const Vec2 kOnList{270, 400};

// Looked up at each call and not kept, since a restart or a new Player may put another panel in
// its place.
CustomScrollPage& Pager() {
    return *Screens().SkinPanel->SkinScrollPage;
}

struct Shop : testing::Test {
    Player player{Save{{"Stage", 60}, {"Coin", 130}}};

    Shop() { player.Tap("Skins").Wait(0.5f); }

    /// Rolls the open page until that skin's cell is well in view.
    SkinItem& ScrollTo(int id) {
        // Tabs are counted from 1 and BasePages from 0. The list is picked once, so the page must
        // not turn while it rolls.
        const RefreshScrollList& list = *Pager().BasePages[Pager().CurSelectMenuBtn() - 1]->RefreshRect;
        SkinItem* found = nullptr;
        // Each poll looks through the cells anew by the skin they show now, since a cell can be
        // given another skin as the list rolls. A cell whose centre is at 180 or less does not
        // count yet, and the list rolls on a little.
        const auto inView = [&] {
            for (SkinItem* item : list.ShowList<SkinItem>()) {
                if (item->CurData->ID == id && Player::CentreOf(item->GetNode()).y > 180) found = item;
            }
            if (!found) player.Wheel(kOnList, -0.1f);
            return found != nullptr;
        };
        player.WaitUntil(inView, "the skin");
        // The list must come to rest before the caller taps, or the tap would miss the cell. The
        // reference is good for this skin only until the list rolls again.
        player.Wait(0.5f);
        return *found;
    }

    void TearDown() override {
        // The comma makes the label be read after the four seconds, when a running count has
        // ended. A test may have closed the shop by then; the label is compared all the same.
        EXPECT_EQ((player.Wait(4), Screens().SkinPanel->Coins->CoinLabel->Text),
                  std::to_string(player.Saved("Coin")));
        EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
    }
};

TEST_F(Shop, OnlyOwnedSkinsCanBeEquippedAndLevelSkinsAreOwnedOnceReached) {
    player.Tap(ScrollTo(kOcean).GetNode());
    // This skin is not owned, so the tap must leave the one before it equipped.
    player.Tap(ScrollTo(kDunes).GetNode());
    EXPECT_EQ(player.Saved("Theme"), kOcean);
    EXPECT_THAT(player.Host().Events(), Contains("appear/appearposition/Theme"));
}

TEST(ShopArt, ThePreviewsPageIsHeldAsFinelyAsTheCellsDrawIt) {
    const Player player;
    // One texel for each unit drawn: a card drawn at half size would need a page with two texels
    // to the unit.
    for (const TextureRef& page : SkinManager::PreviewAtlas().Pages())
        EXPECT_FLOAT_EQ(page->TexelsPerUnit * kCellCardScale, 1) << "data-drawn of the previews' art";
}

TEST_F(Shop, TabsAndLongSwipesTurnThePageButShortAndUprightDragsDoNot) {
    // Each drag starts from the tab where the one before it ended, so the order matters. The
    // second swipe by -240 finds no page after the third and stays; {100, 240} goes further
    // upright than across and turns nothing; {240, 30} is across enough to go back to 2.
    const std::pair<Vec2, int> drags[] = {
        {{-180, 0}, 2}, {{-240, 0}, 3}, {{-240, 0}, 3}, {{100, 240}, 3}, {{240, 30}, 2}};
    for (const auto& [by, tab] : drags) {
        player.Drag(kOnList, by);
        player.Wait(0.5f);
        EXPECT_EQ(Pager().CurSelectMenuBtn(), tab);
        // Compared exactly: a page that has come to rest lies on its place, not near it.
        EXPECT_EQ(Pager().m_ScrollContent->AnchoredPosition.x, Pager().GetCurPagePositionX(tab));
    }
    EXPECT_EQ(player.Saved("Theme"), 0) << "a drag equipped something";

    // The screen changes its shape while the shop is closed. Reopened, the pages must be 1440
    // wide, which puts the third at -2880; a width kept from the first opening would leave it
    // elsewhere.
    player.Tap("TubesTab").Tap("Back").WaitUntilGone("SkinPanel").Resize({768, 1024});
    player.Tap("Skins").Tap("BallsTab").Wait(0.5f);
    EXPECT_EQ(Pager().m_ScrollContent->AnchoredPosition.x, -2 * 1440);
}

TEST_F(Shop, CoinsBuyASkinAndTooFewLeadToTheOffer) {
    player.Tap(ScrollTo(kWaves).CoinCollectBtn->GetNode());
    // 130 - 120 = 10, and the skin that was bought is equipped at once.
    EXPECT_EQ(player.Saved("Coin"), 10);
    EXPECT_EQ(player.Saved("Theme"), kWaves);

    player.Tap(ScrollTo(kCity).CoinCollectBtn->GetNode()).WaitFor("+150").Tap("AddCoinPanel/Close");
    EXPECT_FALSE(UserData::ContainsSkinKey(kCity));
    EXPECT_EQ(player.Saved("Coin"), 10);
}

TEST_F(Shop, TheCoinOfferPaysOnceAndThenCoolsDownAcrossARestart) {
    // The host reports the one video twice, and a second tap lands on the button just after the
    // coins came. Only one reward may result: 130 + 150 = 280.
    player.Host().Video = VideoAnswer::Twice;
    player.Tap("AddCoins").Tap("AddCoinPanel/Watch");
    player.WaitUntil([] { return UserData::Coin() > 130; }, "the coins");
    player.Wait(0.15f).TapAt(Player::CentreOf(*player.Find("AddCoinPanel/Watch")));
    player.Wait(4);
    EXPECT_EQ(player.Host().Videos(), 1);
    EXPECT_TRUE(player.Sees("280"));

    // The cooldown outlasts the restart: 4.5 minutes later the tap still starts no video, and the
    // button counts down through 00:10 before it offers the coins again. The second reward makes
    // 280 + 150 = 430.
    player.Restart(TimeSpan::FromMinutes(4.5))
        .Tap("Skins")
        .Tap("AddCoins")
        .Tap("AddCoinPanel/Watch")
        .WaitFor("00:10");
    EXPECT_EQ(player.Host().Videos(), 1);
    player.WaitFor("+150").Tap("AddCoinPanel/Watch").Wait(1);
    EXPECT_EQ(player.Saved("Coin"), 430);
}

TEST_F(Shop, AVideoThatIsRefusedSkippedOrNeverAnsweredUnlocksNothing) {
    const Node& watch = ScrollTo(kDunes).ADCollectBtn->GetNode();
    player.Host().SetVideoReady(false);
    player.Tap(watch).WaitFor("ToastPanel");
    player.Host().SetVideoReady(true);
    for (const VideoAnswer answer : {VideoAnswer::Skipped, VideoAnswer::Never}) {
        player.Host().Video = answer;
        player.Tap(watch).Wait(2);
    }
    // The tap made while no video was ready does not count, so the two are the skipped one and the
    // unanswered one.
    EXPECT_EQ(player.Host().Videos(), 2);
    EXPECT_FALSE(UserData::ContainsSkinKey(kDunes));
    // A video that never answers must not leave the shop waiting: it can still be closed.
    player.Tap("Back").WaitUntilGone("SkinPanel");
}

TEST_F(Shop, ALateVideoUnlocksTheSkinThatWasAskedForThoughItsCellShowsAnother) {
    player.Host().Video = VideoAnswer::Late;
    SkinItem& cell = ScrollTo(kDunes);
    player.Tap(cell.ADCollectBtn->GetNode()).Wait(1);
    // Gives the cell another skin while the video still runs, as a rolling list does. The reward
    // must follow the skin asked for at the tap, not the one that the cell shows when the answer
    // comes.
    cell.ScrollCellIndex(0, DataManager::GetSkinDataById(kCity));
    player.Host().FinishVideo();
    player.Frames();
    EXPECT_EQ(player.Saved("Theme"), kDunes);
    EXPECT_TRUE(UserData::ContainsSkinKey(kDunes));
    EXPECT_FALSE(UserData::ContainsSkinKey(kCity));
    EXPECT_THAT(player.Host().Events(),
                IsSupersetOf({"show/showposition/Skin", "success/successposition/Theme"}));
}

// A frame of the slide that drew a preview still being decoded would wait for it.
TEST(ShopOpening, SlidesInOnceItsPreviewsAreUpOrAfterHalfASecond) {
    // Declared before the player, which keeps its address, so that it outlives the player.
    PagesScreen screen;
    Player player(Save{{"Stage", 60}}, {.Screen = &screen});
    // The panel waits a whole screen's width to the right, so any smaller x means that the slide
    // has begun.
    const auto slid = [] {
        return Screens().SkinPanel->GetNode().AnchoredPosition.x < Screens().GetRootSize().x;
    };
    const auto opens = [&] {
        screen.Ready = false;
        player.Tap("Skins").Frames(10);
        EXPECT_THAT(screen.Asked, testing::Not(testing::IsEmpty()));
        EXPECT_FALSE(slid()) << "it waits for its previews";
    };
    opens();
    screen.Ready = true;
    player.Frames();
    EXPECT_TRUE(slid());
    player.Tap("Back").WaitUntilGone("SkinPanel").Wait(0.1f);

    // Previews that never come hold it up for half a second.
    opens();
    player.Wait(0.5f);
    EXPECT_TRUE(slid());
}

TEST(NewSkin, EachFormGrantsWhatItShouldAndMovesOnOnce) {
    struct Case {
        int Skin;
        const char* Button;
        bool Owned, Equipped;
    };
    // At level 3 kOcean is owned whichever button is tapped, and only Collect equips it. Skipping
    // kDunes grants nothing. Collect on kGem grants nothing either, but leads to the shop's third
    // page.
    const Case cases[] = {{kOcean, "Collect", true, true},
                          {kOcean, "Skip", true, false},
                          {kDunes, "Collect", true, true},
                          {kDunes, "Skip", false, false},
                          {kGem, "Collect", false, false}};
    for (const auto& [skin, button, owned, equipped] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", skin, button));
        Player player(Save{{"Stage", 3}});
        int closes = 0;
        SkinManager::NewUnlockSkinData() = DataManager::GetSkinDataById(skin);
        Screens().NewSkinPanel->SetOnCloseCallBack([&] { ++closes; });
        Screens().NewSkinPanel->ShowUI();
        player.Tap(button).Wait(1);
        if (skin == kGem) {
            EXPECT_EQ(Pager().CurSelectMenuBtn(), CustomScrollPage::PAGE3);
            EXPECT_FALSE(UserData::ShowCoinUnlock());
            player.Tap("Back").Wait(1);
        }
        // Counted after the shop is left as well, so a second call on the way back would show
        // here.
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(UserData::ContainsSkinKey(skin), owned);
        EXPECT_EQ(UserData::Theme() == skin, equipped);
    }
}

}  // namespace
}  // namespace quintrel
