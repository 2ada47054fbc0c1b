#include "Hostile.h"

#include "Rooms/ZoomSceneManager.h"
#include "Support/PlayerRooms.h"

namespace quintrel {
namespace {

/// Long enough for the content to arrive, the room to be built and every room to be preloaded once.
constexpr float kSettleTime = 20;
constexpr float kLookTime = 3;

}  // namespace

void PlayHostile(const std::filesystem::path& base, Meter& meter, HostileFigures& figures) {
    // From the second frame, as the loading scene reads the tables.
    Player player(SaveInRoom(1, 5), meter.Shows({.WaitForStart = false, .ContentFolder = base}));
    meter.Measure([&] {
        player.WaitForStart().Wait(kSettleTime);
        if (player.CanTap("MainPanel/Rooms")) player.Tap("MainPanel/Rooms").Wait(kLookTime);
        figures.RoomBuilt = !BuiltRoom().empty();
        if (player.CanTap("RoomPanel/Map")) {
            player.Tap("RoomPanel/Map").Wait(kLookTime);
            const ZoomSceneManager& rooms = *ZoomSceneManager::Instance();
            figures.MapPictures = rooms.DefaultBg && rooms.SoonBg;
        }
    });
    const Measurement measured = meter.Report();
    figures.PeakMegabytes = measured.PeakMegabytes;
    figures.WorstFrame = measured.WholeWorst;
}

}  // namespace quintrel
