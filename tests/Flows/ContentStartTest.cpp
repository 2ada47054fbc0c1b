/*
 * Wins level 14 to see the update helper exist once level 15 is reached, and again after a restart
 * from that save.
 */
#include <gtest/gtest.h>

#include "Download/FileUpdateHelper.h"
#include "Support/Player.h"

namespace quintrel {
namespace {

TEST(ContentStartTest, TheUpdateStartsOnReachingLevelFifteenAndAtEveryStartAfter) {
    Player player(Save{{"Stage", 14}});
    player.OpenLevel();
    EXPECT_FALSE(FileUpdateHelper::ExitInstance());
    player.SolveLevel();
    EXPECT_TRUE(FileUpdateHelper::ExitInstance());
    player.Restart();
    EXPECT_TRUE(FileUpdateHelper::ExitInstance());
}

}  // namespace
}  // namespace quintrel
