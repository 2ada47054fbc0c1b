/*
 * Plays the furnishing of rooms from the map to the last room, checking the saved progress against
 * the room that is really built. Most tests begin with a save made for a given room, number of
 * pieces and set of open items, enter the room, then open items or move between the room and the
 * area panel. Restarts in mid-flow show what is already saved at that moment. Other tests build
 * every room in the table, watch when texture pages are asked for, and take a room away from the
 * content server and put it back.
 */
#include <gmock/gmock.h>

#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Download/RetrySchedule.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Rooms/UIAreaPanel.h"
#include "Rooms/UIRoomPanel.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/PagesScreen.h"
#include "Support/PlayerRooms.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

using testing::IsEmpty;

// The open items are a bit mask with item 0 in the lowest bit. ~1 sets all the bits but that one,
// so opening item 0 finishes the room whatever its number of items.
constexpr int kAllButTheFirst = ~1;
constexpr const char* kStillLoading = "The room is still loading. Try again soon!";

std::string NameOfRoom(int roomID) {
    return DataManager::GetRoomThemeDataById(roomID)->ThemeResourceName;
}

/// The number of rooms, and the name of the second.
std::pair<int, std::string> ReadRoomTable() {
    // The room table is there only once a game has loaded it, so a short-lived player is started
    // for it. The results are returned by value and outlast that player.
    Player player(SaveInRoom(1, 0));
    player.WaitUntil(ZoomSceneManager::DataInit, "the rooms");
    return {DataManager::GetRoomThemeDataCount(), NameOfRoom(2)};
}

/// Opens the one item left, and claims the room's box.
Player& FinishRoom(Player& player) {
    // Expects a save in which only item 0 is still locked, with pieces enough to pay for it.
    return ReadTips(OpenItem(EnterRooms(player), 0)).Tap("RewardPanel/Claim").WaitFor("AreaPanel");
}

TEST(Rooms, EveryRoomBuildsWithAllItsItemsEffectsAndTexts) {
    Player player(SaveInRoom(1, 0));
    player.WaitUntil(ZoomSceneManager::DataInit, "the rooms");
    ZoomSceneManager& rooms = *ZoomSceneManager::Instance();
    for (int roomID = 1; roomID <= DataManager::GetRoomThemeDataCount(); ++roomID) {
        SCOPED_TRACE(NameOfRoom(roomID));
        // Empty until the callback runs, which tells a build that has not answered from one that
        // has failed.
        std::optional<bool> built;
        rooms.LoadScene(roomID, [&](bool success) { built = success; });
        player.WaitUntil([&] { return built.has_value(); }, "the room");
        ASSERT_TRUE(*built) << testing::PrintToString(player.Log().Problems());

        EXPECT_EQ(Count(rooms.LockList()), ZoomSceneManager::GetUnlockProgress(roomID).Max);
        // Effects are listed either by the scene or by the item they belong to. The sum must match
        // the particle systems found in the built tree, so one that is in neither list makes the
        // test fail.
        std::size_t effects = rooms.CurRoomScene->SceneParticleList.size();
        for (const LockItem* item : rooms.LockList()) effects += item->FxList.size();
        EXPECT_EQ(effects, rooms.CurRoomScene->GetNode().GetAllInChildren<ParticleSystem>().size());
        for (const int number : {0, 1, 90})
            EXPECT_TRUE(DataManager::GetLocalizationData(RoomTextId(roomID, number))) << number;
    }
    EXPECT_THAT(player.Log().Problems(), IsEmpty());
}

/// The pages of the built room's sprites, or only of those that are on show.
std::set<const Texture*> PagesOfTheRoom(bool onShow) {
    std::set<const Texture*> pages;
    const Node& room = ZoomSceneManager::Instance()->CurRoomScene->GetNode();
    for (const SpriteRenderer* sprite : room.GetAllInChildren<SpriteRenderer>()) {
        // Sprites without a source have no page. The set keeps one entry for a page that several
        // sprites share.
        if (sprite->Source && (!onShow || sprite->GetNode().IsActiveInHierarchy()))
            pages.insert(sprite->Source->Page.get());
    }
    return pages;
}

// The room is built hidden at the start, and its pages are read only once the player goes to see it.
TEST(Rooms, TheShownRoomsPagesAreDecodedAheadOnlyOnceItsScreenOpens) {
    PagesScreen screen;
    Player player(SaveInRoom(1, 0), {.Screen = &screen});
    player.WaitUntil([] { return ZoomSceneManager::Instance()->CurRoomScene != nullptr; }, "the room");
    const std::set<const Texture*> built = PagesOfTheRoom(false);
    ASSERT_THAT(built, testing::Not(IsEmpty()));
    for (const Texture* page : built) EXPECT_FALSE(screen.Asked.contains(page));

    // Only a tap and a few frames lie between the two checks, so the pages must be asked for as
    // the screen opens.
    player.Tap("MainPanel/Rooms").Frames();
    const std::set<const Texture*> shown = PagesOfTheRoom(true);
    ASSERT_THAT(shown, testing::Not(IsEmpty()));
    for (const Texture* page : shown) EXPECT_TRUE(screen.Asked.contains(page));
}

// The room starts with two pieces. The second tap on the first lock, the tap on the next one and
// the tap on Close all come while the first item is being opened, and must do nothing: one piece
// is left and the bar reads 1/12. Lock 3 costs more than that piece.
TEST(Rooms, AnItemIsPaidOnceAndOnlyWhenTheRoomIsAtRest) {
    Player player(SaveInRoom(1, 2));
    EnterRooms(player);
    const Node& first = *player.Find("Lock 0/Open");
    player.Tap(first).Tap(first).Tap(*player.Find("Lock 1/Open")).Tap(*player.Find("RoomPanel/Close"));
    player.WaitFor("1/12").Tap("Lock 3/Open").WaitFor("Not enough pieces. Win levels to earn more!");
    EXPECT_EQ(UserData::RoomFragment(), 1);
    EXPECT_FLOAT_EQ(Screens().RoomPanel->UnlockSlider->Value(), 0.88f / 12);

    // A price that equals the balance is paid; closing the game in mid-flight loses nothing.
    EnterRooms(player.Tap("Lock 1/Open").Restart());
    EXPECT_EQ(UserData::RoomFragment(), 0);
    EXPECT_EQ(UserData::RoomLock(), 0b11);
    EXPECT_EQ(ItemsOnShow(), 2);
}

TEST(Rooms, WhileTheCameraZoomsToAnItemTheOtherLocksStepAsideAndComeBackWithIt) {
    Player player(SaveInRoom(1, 20));
    EnterRooms(player);
    const Vec2 place = Player::CentreOf(*player.Find("Lock 1/Open"));
    const ZoomSceneManager& room = *ZoomSceneManager::Instance();
    // The camera's size relative to its size at rest: 1 is at rest, and smaller is closer.
    const auto zoom = [&room] { return room.ZoomCamera->OrthographicSize / room.CurCameraSize; };

    player.Tap("Lock 3/Open").WaitUntil([&] { return zoom() < 0.71f; }, "the camera to close in");
    EXPECT_FALSE(player.Sees("Open"));
    player.WaitUntil([&] { return zoom() == 1; }, "the camera to come back");
    // Back with the camera, before the bar has moved and the screen is refreshed.
    player.Frames(3);
    ASSERT_TRUE(player.Sees("Lock 1/Open"));
    EXPECT_EQ(Player::CentreOf(*player.Find("Lock 1/Open")), place);
    EXPECT_FALSE(player.Sees("Lock 3/Open"));

    // Opening item 1 after item 3 shows that the locks work again after the zoom. Bits 1 and 3
    // make 0b1010.
    OpenItem(player, 1);
    EXPECT_EQ(UserData::RoomLock(), 0b1010);
}

// A skipped video pays nothing and starts no countdown, so the button can be pressed again. The
// watched one starts five minutes that run on while the game is closed: after a restart four
// minutes later the button is still away, and one more minute brings it back.
TEST(Rooms, AVideoPaysOnePieceEveryFiveMinutes) {
    Player player(SaveInRoom(1, 0));
    player.Host().Video = VideoAnswer::Skipped;
    EnterRooms(player).Tap("RoomPanel/Video").Wait(3);
    EXPECT_EQ(UserData::RoomFragment(), 0);
    player.Host().Video = VideoAnswer::Watched;
    player.Tap("RoomPanel/Video").WaitFor("04:56");
    EXPECT_EQ(Screens().RoomPanel->FragmentLabel->Text, "1");
    EXPECT_FALSE(EnterRooms(player.Restart(TimeSpan::FromMinutes(4))).Sees("RoomPanel/Video"));
    player.WallClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(player.Wait(0.1f).CanTap("RoomPanel/Video"));
}

// Finishing the last room moves the saved room number to last + 1, which the table does not have.
// The game must then go on showing the last room with all its items, and the restart must not pay
// the box again.
TEST(Rooms, TheLastRoomPaysOnceAndStaysFurnished) {
    const int last = ReadRoomTable().first;
    Player player(SaveInRoom(last, 50, kAllButTheFirst));
    const int tubes = UserData::AddProp();
    FinishRoom(player).WaitFor("Room Cell 0").Tap("AreaPanel/Close").Tap("RoomPanel/Close");
    EnterRooms(player.Restart());
    EXPECT_EQ(BuiltRoom(), NameOfRoom(last));
    EXPECT_EQ(ItemsOnShow(), ZoomSceneManager::GetCurUnlockProgress().Max);
    EXPECT_FALSE(player.Sees("Open"));
    EXPECT_EQ(UserData::RoomID(), last + 1);
    EXPECT_EQ(UserData::Coin(), 100);
    EXPECT_EQ(UserData::AddProp(), tubes + (last > 2 ? 1 : 2));
    EXPECT_THAT(player.Log().Problems(), IsEmpty());
}

// The player's own room has items 0 and 2 open (0b101). Viewing room 1 shows all of its 12 items
// with nothing to buy and no way to the map, and leaving it must bring back room 2 with the same
// two items.
TEST(Rooms, AFinishedRoomIsViewedFurnishedAndLeavesThePlayersOwnAsItWas) {
    Player player(SaveInRoom(2, 3, 0b101));
    EnterRooms(player).Tap("Map").Tap("View");
    // An impatient second tap, while the room is on its way.
    Screens().AreaPanel->OnClickViewBtn(1);
    player.WaitUntilGone("AreaPanel").Wait(0.5f);
    EXPECT_EQ(BuiltRoom(), NameOfRoom(1));
    EXPECT_EQ(ItemsOnShow(), 12);
    EXPECT_TRUE(player.Sees("Fireside Cottage"));
    EXPECT_FALSE(player.Sees("Open") || player.Sees("Map"));

    player.Tap("RoomPanel/Close").Wait(0.5f).Tap("AreaPanel/Close").WaitFor("Lock 1/Open");
    EXPECT_EQ(BuiltRoom(), NameOfRoom(2));
    EXPECT_EQ(ItemsOnShow(), 2);
    EXPECT_EQ(UserData::RoomLock(), 0b101);
}

TEST(Rooms, ARoomThatTheServerLacksIsFetchedFromTheMapOnceItIsBack) {
    namespace fs = std::filesystem;
    const std::string second = ReadRoomTable().second;
    const ScratchFolder server;
    const auto publish = [&] {
        // Because existing files are skipped, the second call puts back just the files that were
        // removed.
        fs::copy(QUINTREL_CONTENT_TREE, server / "Quintrel",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
    };
    publish();
    // The paths are collected before any file is removed, since it is unspecified whether a
    // directory iterator notices changes made while it runs.
    for (const fs::path& file :
         std::vector<fs::path>(fs::recursive_directory_iterator(server / "Quintrel"), {})) {
        if (file.filename().string().starts_with(second + ".prefab")) fs::remove(file);
    }

    Player player(SaveInRoom(1, 1, kAllButTheFirst), {.ContentFolder = server / "Quintrel"});
    const auto tapSecondRoom = [&] {
        // Cells are not numbered like rooms: room 2 is at the room count minus one, so with 10
        // rooms it would be cell 9.
        player.Tap(fmt::format("Room Cell {}/Area", DataManager::GetRoomThemeDataCount() - 1));
    };
    // The eight seconds let the preload of the second room fail before the tap asks for it again.
    FinishRoom(player).Wait(8);
    tapSecondRoom();
    player.WaitFor(kStillLoading).Wait(3);
    EXPECT_EQ(UserData::ShowRoomID(), 1);

    // The server has lacked it twice, at the preload and at the tap, so it is asked again ten seconds on.
    publish();
    player.Wait(2 * static_cast<float>(RetrySchedule::kPlainWait));
    tapSecondRoom();
    ReadTips(player.WaitUntilGone("AreaPanel")).WaitFor("Lock 0/Open");
    EXPECT_EQ(BuiltRoom(), second);
    EXPECT_EQ(ItemsOnShow(), 0);
    player.Tap("RoomPanel/Close").WaitFor("Room 2");
}

// The save is in room 2 while room 1 is the one built. With 20 pieces in hand, a lack of pieces is
// not what hides the locks: an item sold here would be marked open in the wrong room.
TEST(Rooms, ARoomThatStandsInForOneThatFailedToBuildSellsNothing) {
    Player player(SaveInRoom(2, 20));
    EnterRooms(player).WaitFor("Lock 0/Open");
    ZoomSceneManager::Instance()->LoadScene(1, {});
    player.WaitUntil([] { return BuiltRoom() == NameOfRoom(1); }, "the other room");
    Screens().RoomPanel->InitUI();
    EXPECT_FALSE(player.Sees("Open"));
}

// The game is closed right after the last item is tapped, before the box is claimed, yet the
// restart is in room 2 with the 100 coins paid. The flag is then set back and the check run once
// more, which must neither clear the item just opened in room 2 nor pay again.
TEST(Rooms, ClosingTheGameInTheCelebrationMovesOnButNeverClearsTheNewRoom) {
    Player player(SaveInRoom(1, 20, kAllButTheFirst));
    EnterRooms(player).Tap("Lock 0/Open").Restart().WaitFor("Room 2");
    OpenItem(ReadTips(EnterRooms(player)), 0);
    ZoomSceneManager::HasLoadCurRoom() = false;
    ZoomSceneManager::CheckNewRoomLoadState();
    EXPECT_EQ(UserData::RoomLock(), 1);
    EXPECT_EQ(UserData::Coin(), 100);
}

}  // namespace
}  // namespace quintrel
