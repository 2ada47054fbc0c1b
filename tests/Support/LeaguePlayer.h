// A player who attends to the league's screens, and can arrange the standings before a level.
#pragma once

#include "Support/Player.h"

namespace quintrel {

class LeaguePlayer : public Player {
public:
    /// At level 7, having seen the intro; `save` adds to that or overrides it. It minds the league's screens
    /// whatever the options say.
    explicit LeaguePlayer(Save save = {}, PlayerOptions options = {});

    /// Replaces the robots by some that keep this much gold, best first; the rest have the last amount.
    LeaguePlayer& Against(std::vector<int> gold);
    /// Wins the level on the board with that many of its gold balls unbroken, and waits for the result
    /// screen.
    LeaguePlayer& Win(int gold);
    /// Until the result screen offers to go on.
    LeaguePlayer& WaitForResult();
};

}  // namespace quintrel
