// A player who does anything at any moment, on a device and a host that do the same.
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "Endurance/Wanderer.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "UI/Framework/UIDataManager.h"

namespace quintrel {
namespace {

// One kind of event. DoMischief draws it with a chance of its weight over the sum of all the
// weights, so an entry can be added or reweighted without touching the others.
struct Mischief {
    int Weight;
    void (*Do)(Wanderer&);
};

Vec2 AnyPoint(Wanderer& player) {
    return Vec2{player.Chance.Value(), player.Chance.Value()} * Vec2(App().ScreenSize());
}

void TapAnyTube(Wanderer& player) {
    const auto& tubes = TubeManager::Instance()->TubeList;
    if (!tubes.empty()) player.Tap(tubes[player.Chance.Range(0, Count(tubes))]->GetNode());
}

/// Taps out a good part of the solution at full speed, whether or not the board keeps up. It stops when
/// the board is no longer the one that it solved, since a win or a rebuild replaces the tubes.
void RushTowardsTheWin(Wanderer& player) {
    if (!player.CanPlay()) return;
    const LevelDataPtr level = GameManager::Instance()->CurLevelData;
    // Asked before each use of the tubes. Once it is false, the indices in the solution no longer
    // describe what is on the screen.
    const auto sameBoard = [&level] {
        return TubeManager::Exists() && GameManager::Instance()->CurLevelData == level;
    };
    // The moves are played as pairs of taps, source then destination. A tube still lifted from
    // earlier would put the pairs out of step.
    if (const Tube* lifted = TubeManager::Instance()->CurSelectTube) player.Tap(lifted->GetNode());
    const auto moves = Player::FindSolution();
    if (!moves) return player.TapSomeButton();
    for (const Move move : *moves) {
        for (const int tube : {move.From, move.To}) {
            // Looks the tube up by index each time, because frames run between the uses and may
            // replace the tubes. Null if the list has become too short.
            const auto target = [tube]() -> const Tube* {
                const auto& tubes = TubeManager::Instance()->TubeList;
                return tube < Count(tubes) ? tubes[tube] : nullptr;
            };
            // Only the tube about to be tapped is waited for, and for at most 200 turns. After
            // that it is tapped even if still moving.
            for (int waited = 0; sameBoard() && target() && target()->PlayAnima() && waited < 200; ++waited)
                player.Frames();
            if (!sameBoard() || !target()) return;
            player.Tap(target()->GetNode());
        }
        // One chance in 60 to give up after each move, so a solution of 30 moves is played to its
        // end about 60% of the time.
        if (player.Chance.Range(0, 60) == 0) return;
    }
}

void Resize(Wanderer& player) {
    player.Resize({player.Chance.Range(300, 1100), player.Chance.Range(480, 1400)});
}

void ChangeTheHostsMood(Wanderer& player) {
    // The upper end of the range is exclusive, hence the 1 added so that Never can be drawn too.
    player.Host().Video =
        static_cast<VideoAnswer>(player.Chance.Range(0, static_cast<int>(VideoAnswer::Never) + 1));
    player.Host().SetVideoReady(player.Chance.Range(0, 5) > 0);
    player.Host().SetInterstitialReady(player.Chance.Range(0, 2) > 0);
}

// The weights add up to 999, so a restart comes about once in a thousand events.
const std::array kMischief{
    Mischief{300, [](Wanderer& player) { player.TapSomeButton(); }},
    Mischief{150, TapAnyTube},
    Mischief{80, RushTowardsTheWin},
    Mischief{150, [](Wanderer& player) { player.TapAt(AnyPoint(player)); }},
    Mischief{200, [](Wanderer& player) { player.Frames(player.Chance.Range(1, 40)); }},
    Mischief{30,
             [](Wanderer& player) { player.Drag(AnyPoint(player), AnyPoint(player) - AnyPoint(player), 4); }},
    Mischief{10, [](Wanderer& player) { player.Wheel(AnyPoint(player), player.Chance.Range(-5.0f, 5.0f)); }},
    Mischief{5, [](Wanderer& player) { player.Type("é中 x"); }},
    Mischief{10, Resize},
    Mischief{15, [](Wanderer&) { App().SetFocus(!App().HasFocus()); }},
    Mischief{8,
             [](Wanderer& player) {
                 player.WallClock().Advance(TimeSpan::FromHours(player.Chance.Range(-40, 80)));
             }},
    Mischief{20, ChangeTheHostsMood},
    Mischief{20, [](Wanderer& player) { player.Host().Post("VideoAdsClosedCallBack", ""); }},
    Mischief{1, [](Wanderer& player) { player.Restart(); }},
};

// Subtracts weights from the pick until it falls below zero. A pick of 460 leaves 160, then 10,
// then -70, which selects RushTowardsTheWin. The pick is always below the total, so some entry is
// reached.
void DoMischief(Wanderer& player) {
    int total = 0;
    for (const Mischief& mischief : kMischief) total += mischief.Weight;
    int pick = player.Chance.Range(0, total);
    for (const Mischief& mischief : kMischief) {
        if ((pick -= mischief.Weight) < 0) return mischief.Do(player);
    }
}

class Monkey : public testing::TestWithParam<int> {};

// The cheap checks follow every event. Every hundredth event the player must also find its way
// back to a level and come to rest, and only then are the shown and the saved coins compared. With
// fewer than 100 events that part never runs.
TEST_P(Monkey, BreaksNothingAndAlwaysFindsALevelAgain) {
    constexpr int kEventsBetweenChecks = 100;
    constexpr std::array kStartingLevels{1, 5, 14, 24};
    const int seed = GetParam();
    Wanderer player(Save{{"Stage", kStartingLevels[seed % kStartingLevels.size()]}}, seed);
    for (int event = 1; event <= EnduranceSetting("EVENTS", 500) && !HasFailure(); ++event) {
        SCOPED_TRACE(fmt::format("seed {}, event {}", seed, event));
        DoMischief(player);
        player.ExpectAllBalls();
        player.ExpectNoRewardPaidTwice();
        if (event % kEventsBetweenChecks != 0) continue;

        player.WanderToALevel();
        player.Wait(3).WaitForRest();
        EXPECT_EQ(UIDataManager::Instance()->Coin(), UserData::Coin());
        EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
    }
}

// SEED is the first seed and SEEDS how many follow from it: 7 and 1 repeat seed 7 alone, which
// starts at level 24, since 7 % 4 is 3.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         testing::Range(EnduranceSetting("SEED", 0),
                                        EnduranceSetting("SEED", 0) + EnduranceSetting("SEEDS", 4)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quintrel
