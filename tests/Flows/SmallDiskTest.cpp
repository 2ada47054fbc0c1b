// The data folder on a disk too small for the rooms: the downloads must leave the save its room.
#include <gmock/gmock.h>
#include <unistd.h>

#include "Data/UserData.h"
#include "Engine/Services/Store.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/ServedPlayer.h"
#include "Support/SmallDisk.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

/// What a kill at this moment would leave of the save, opened elsewhere.
int StageOnDisk(const fs::path& data, const fs::path& copy) {
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const char* file : {"save.db", "save.db-wal"}) {
        if (fs::exists(data / file)) fs::copy_file(data / file, copy / file);
    }
    const auto store = Store::Open(copy);
    return store ? (*store)->GetInt(UserData::Stage.Key) : 0;
}

TEST(SmallDisk, DownloadsAreHeldBackWhileTheSaveIsWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk takes root";
    const ScratchFolder scratch;
    const SmallDisk disk(scratch / "disk", "460k");
    ASSERT_TRUE(disk.IsMounted()) << std::strerror(errno);
    LoopbackServer server(fs::path(QUINTREL_CONTENT_TREE).parent_path());
    server.Start();

    ServedPlayer player({{"Stage", 3}, {"RoomTip", 1}}, server, scratch / "disk/data");
    player.WaitUntil([&] { return player.Log().Contains("free on the disk"); }, "a download to be held back");
    player.OpenLevel().SolveLevel().Wait(3);
    EXPECT_EQ(StageOnDisk(scratch / "disk/data", scratch / "copy"), 4);
    EXPECT_FALSE(player.Log().Contains("Cannot save the game"));

    EXPECT_FALSE(fs::exists(scratch / "disk/data/AssetBundles")) << "a download took the save's room";
    EXPECT_THAT(server.Requests, testing::IsEmpty()) << "what could not be written was not fetched";

    // Held back, a download is tried again like one that the network failed: after the next level.
    ASSERT_TRUE(disk.Grow("64m"));
    player.OpenLevel().SolveLevel().Wait(3);
    player.WaitUntil([] { return ZoomSceneManager::HasInit() > 0; }, "the rooms' content");
    EXPECT_EQ(StageOnDisk(scratch / "disk/data", scratch / "copy"), 5);
}

}  // namespace
}  // namespace quintrel
