// The look of a row of the standings.
#pragma once

#include "Championship/NormalGoldLeagueItem.h"

namespace quintrel::league {

/// Furnishes a cell of the list.
void BuildRow(Node& cell);
/// The copy of the player's row that the result screen carries, with its finger and its sparks.
NormalGoldLeagueItem* BuildFloatingRow(Node& parent);

}  // namespace quintrel::league
