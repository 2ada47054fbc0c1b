// A player with no plan: it taps whatever the game offers. That it always comes to a level again
// shows that no screen is a dead end.
#pragma once

#include <set>

#include "Engine/Core/Random.h"
#include "Support/Player.h"

namespace quintrel {

/// A number from the environment variable QUINTREL_ENDURANCE_NAME, for the long forms of these tests.
int EnduranceSetting(const std::string& name, int fallback);

class Wanderer : public Player {
public:
    Wanderer(Save save, std::uint64_t seed, PlayerOptions options = {})
        : Player(std::move(save), Minding(std::move(options), seed)), Chance(seed) {}

    Random Chance;
    /// The names of the screens that it has met.
    std::set<std::string> Visited;
    /// The name of a button that it leaves alone.
    std::string Avoided;

    /// A level is on top, and waits for a move.
    static bool CanPlay();
    /// Taps one of the controls on screen that are no tubes, if there is one.
    void TapSomeButton();
    /// Fails the test when that takes too long.
    void WanderToALevel();
    /// The board holds just the balls of its level.
    static void ExpectAllBalls();
    /// Every coin gained since the last call was paid by a reward that has come about since.
    void ExpectNoRewardPaidTwice();

private:
    /// What was seen at the last check.
    struct Ledger {
        int Coin = 0, CoinBoxes = 0, Rooms = 0, Leagues = 0, Welcomes = 0;
        std::size_t Events = 0;
    };
    Ledger TakeLedger() const;

    static PlayerOptions Minding(PlayerOptions options, std::uint64_t seed) {
        options.Seed = seed;
        options.MindsLeague = true;
        return options;
    }

    std::optional<Ledger> mLedger;
};

}  // namespace quintrel
