/*
 * Packs a league from three CSV tables and checks that one sound set is accepted and that sets
 * with a single flaw are refused. A case starts from valid default tables and replaces just one of
 * them, so the refusal can come only from that table.
 */
#include <gmock/gmock.h>

#include "DataPacker/LeagueCommand.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

/// `count` rows for each of the numbers from 1 to `last`.
std::string Rows(int last, int count, std::string_view cells) {
    std::string rows;
    // Integer division numbers the groups: with a count of 35, rows 0 to 34 get 1 and row 35 gets
    // 2.
    for (int row = 0; row < last * count; ++row) rows += fmt::format("{},{}\n", row / count + 1, cells);
    return rows;
}

TEST(LeaguePacker, RefusesTablesThatTheGameCouldNotPlay) {
    struct Case {
        std::string Robots = Rows(8, 35, "5,1,1,2,1,3 0");
        std::string Ranks = Rows(8, 36, "0,10,1");
        std::string Names = Rows(1, 10, "Zoë");
        const char* Refusal = nullptr;
    };
    for (const Case& tables : std::vector<Case>{
             {},
             {.Robots = Rows(8, 34, "5,1,1,2,1,"), .Refusal = "league 1 has 34 robots"},
             {.Robots = Rows(7, 35, "5,1,1,2,1,"), .Refusal = "must be 8 leagues"},
             {.Robots = Rows(8, 35, "0,1,1,2,1,"), .Refusal = "robots.csv:2: Minute"},
             {.Robots = Rows(8, 35, "5,1,7,2,1,"),
             .Refusal = "robots.csv:72: \"7\" is no number from 0 to 6"},
             {.Ranks = Rows(8, 35, "0,10,1"), .Refusal = "needs 36 ranks"},
             {.Names = Rows(1, 9, "Zoë"), .Refusal = "the names allow 35 to 34"},
             {.Names = Rows(1, 10, "Łukasz"), .Refusal = "not in Latin-1"},
         }) {
        const ScratchFolder folder;
        PackJob job{{folder.Write("robots.csv", "League,Minute,Ball,Day,LevelTimes,LevelLimit,LevelBalls\n" +
                                                    tables.Robots),
                     folder.Write("ranks.csv", "League,State,Coin,Item\n" + tables.Ranks),
                     folder.Write("names.csv", "Group,Name\n" + tables.Names)},
                    folder / "LeagueData"};
        const Status status = PackLeague(job);
        // Success is turned into the word "packed", so one expectation covers both outcomes and a
        // failure prints the packer's own reason.
        EXPECT_THAT(status ? "packed" : status.Error(),
                    testing::HasSubstr(tables.Refusal ? tables.Refusal : "packed"));
    }
}

}  // namespace
}  // namespace quintrel
