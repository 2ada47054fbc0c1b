// Rooms from a server that is broken or hostile. What is beyond a bound is refused as damaged content is:
// one log line says why, nothing is built of it, and the game goes on.
#include <gmock/gmock.h>

#include "Data/DataManager.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/HostileContent.h"
#include "Support/PlayerRooms.h"

namespace quintrel {
namespace {

/// Time for the content to arrive, the room to be built and every room of the table to be preloaded.
constexpr float kSettleTime = 8;

struct Outcome {
    const char* Content;
    bool HasRooms;
    bool RoomBuilt;
    /// The pictures that the map shows for a room that has none yet and for the rooms to come.
    bool StandingPictures;
    /// The log line that says why, which comes once; none for content that is within its bounds.
    const char* Complaint;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.Content;
}

class HostileRooms : public testing::TestWithParam<Outcome> {};

TEST_P(HostileRooms, AreRefusedAsDamagedOnesAreAndTheGameGoesOn) {
    const Outcome& expected = GetParam();
    const ScratchFolder server;
    WriteHostileTree(HostileCaseNamed(expected.Content), server / "Quintrel");
    Player player(SaveInRoom(1, 5), {.ContentFolder = server / "Quintrel"});
    player.Wait(kSettleTime);

    EXPECT_EQ(DataManager::GetRoomThemeDataCount() > 0, expected.HasRooms);
    EXPECT_EQ(BuiltRoom() == kHostileRoom, expected.RoomBuilt);
    const ZoomSceneManager& rooms = *ZoomSceneManager::Instance();
    EXPECT_EQ(rooms.DefaultBg && rooms.SoonBg, expected.StandingPictures);
    // However many rows name the room, its lock file is held once.
    const LockFile* locks = DataManager::GetRoomThemeLockDataById(1);
    for (int roomID = 1; expected.RoomBuilt && roomID <= DataManager::GetRoomThemeDataCount(); ++roomID) {
        if (DataManager::GetRoomThemeDataById(roomID)->ThemeResourceName != kHostileRoom) continue;
        ASSERT_EQ(DataManager::GetRoomThemeLockDataById(roomID), locks) << roomID;
    }
    const std::vector<std::string>& problems = player.Log().Problems();
    if (expected.Complaint) {
        EXPECT_EQ(std::ranges::count_if(problems,
                                        [&](const std::string& line) {
                                            return line.find(expected.Complaint) != std::string::npos;
                                        }),
                  1)
            << testing::PrintToString(problems);
    } else {
        EXPECT_THAT(problems, testing::IsEmpty());
    }

    const int stage = Player::Saved("Stage");
    player.OpenLevel().SolveLevel().Wait(1);
    EXPECT_EQ(Player::Saved("Stage"), stage + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRooms,
    // Without rooms, the map and its pictures are never needed.
    testing::Values(Outcome{"page sides 2^30", true, false, true, "not two sides of 1 to 4096"},
                    Outcome{"scene + 60 MiB {}", true, false, true, "fireside.prefab is too large"},
                    // The rooms that the game takes stay, with a lock file too large to be read.
                    Outcome{"300 rows, 1 room", true, false, true, "leaves out 200 of its rows"},
                    Outcome{"100,000 rows", false, false, false, "RoomThemeData.txt is too large"},
                    Outcome{"100 rows, 1 room", true, true, true, nullptr},
                    Outcome{"700,000 cells", true, true, true, "a row of more than 32 cells"},
                    Outcome{"101 rooms", true, true, true, "leaves out 1 of its rows"},
                    Outcome{"room id 101", true, true, true, "leaves out 1 of its rows"},
                    Outcome{"sprite at x -8", true, false, true,
                            "Cannot build fireside: not an atlas index: the rect"},
                    Outcome{"sprite past its page", true, false, true,
                            "Cannot build fireside: not an atlas index: the sprite"},
                    Outcome{"sprite size 1e300", true, false, true,
                            "Cannot build fireside: not an atlas index: the size"},
                    Outcome{"sprite border 1e300", true, false, true,
                            "Cannot build fireside: not an atlas index: the border"},
                    Outcome{"map pictures 4096", true, true, false, "loading is 4096 x 4096"},
                    Outcome{"2,000,000 fx names", true, false, true, "fireside_lock.txt is too large"}),
    [](const testing::TestParamInfo<Outcome>& info) {
        std::string name;
        for (const char c : std::string_view(info.param.Content)) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        return name;
    });

}  // namespace
}  // namespace quintrel
