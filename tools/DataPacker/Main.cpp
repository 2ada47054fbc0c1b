// quintrel_pack_data: packs what the game reads through its cipher.
#include "DataPacker/ContentTree.h"
#include "DataPacker/LeagueCommand.h"
#include "DataPacker/LevelCommand.h"
#include "DataPacker/RoomCommands.h"
#include "DataPacker/TableCommand.h"
#include "DataPacker/TextCommands.h"

// Only ties names and help lines to the functions that do the work; what RunCommand returns
// becomes the exit status. A new command needs a function that takes a PackJob& and returns a
// Status, the include of its header and an entry here. PackTable also runs as the last step of
// PackSharedRoomContent, so a change to it reaches two commands.
int main(int argc, char** argv) {
    using namespace quintrel;
    return RunCommand(
        argc, argv,
        {
            {"content", "Writes the content tree from folders of bundles", PackContent},
            {"league", "Checks and packs the league's three tables", PackLeague},
            {"levels", "Packs the level sets into the level map and level files", PackLevels},
            {"room", "Cuts a room into its scene, map picture and lock file", PackRoom},
            {"room-preview", "Draws a room bare and furnished, with its buttons", PreviewRoom},
            {"room-shared", "Packs what all rooms share, and checks their list", PackSharedRoomContent},
            {"table", "Checks and packs a data table", PackTable},
            {"texts", "Merges the texts of every language into a text table", PackTexts},
            {"text-ids", "Writes the header that names the texts", WriteTextIds},
        });
}
