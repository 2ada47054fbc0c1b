// Plays many leagues on the shipped tables, and prints the table of docs/league.md.
#include "Championship/LeagueFixture.h"
#include "Engine/Core/Random.h"

namespace quintrel {
namespace {

class LeagueBalance : public LeagueFixture {
protected:
    /// The final ranks of many leagues, best first.
    std::vector<int> FinalRanks(int tier, int levels) {
        constexpr int kLeagues = 500;
        // A gold ball breaks on its third move, so a win brings three of the four on average.
        constexpr std::array kGoldOfAWin{0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        std::vector<int> ranks;
        while (Count(ranks) < kLeagues) {
            ChampionshipData::PlayerLevel.Set(tier);
            ChampionshipTool::StartLeague();
            for (int level = 0; level < levels; ++level) {
                ChampionshipData::RecordWin(kGoldOfAWin[App().GetRandom().Range(0, Count(kGoldOfAWin))]);
            }
            WallClock().Advance(TimeSpan::FromDays(1));
            ranks.push_back(ChampionshipTool::Settle().Rank.rank);
        }
        std::ranges::sort(ranks);
        return ranks;
    }
};

TEST_F(LeagueBalance, TenLevelsEndMidTableThirtyOnThePodiumAndHigherTiersAreHarder) {
    std::map<int, std::array<int, 3>> median;
    for (const int levels : {5, 10, 20, 30, 45, 60}) {
        fmt::print("| {} |", levels);
        for (const int tier : {1, 2, 3}) {
            const std::vector<int> ranks = FinalRanks(tier, levels);
            const auto percentile = [&](int percent) { return ranks[Count(ranks) * percent / 100]; };
            median[levels][tier - 1] = percentile(50);
            fmt::print(" {} ({} to {}) |", percentile(50), percentile(10), percentile(90));
        }
        fmt::print("\n");
    }
    EXPECT_NEAR(median[10][0], 25, 4);
    EXPECT_LE(median[30][0], 3);
    for (const int levels : {10, 20, 30}) {
        EXPECT_GE(median[levels][1], median[levels][0] + 2) << levels;
        EXPECT_GE(median[levels][2], median[levels][1] + 2) << levels;
    }
}

}  // namespace
}  // namespace quintrel
