// The puzzle's part of the main scene: its managers, the backdrop and the board.
#pragma once

#include "Engine/Core/Node.h"

namespace quintrel {

/// The game manager and the sounds.
void BuildGameManagers(Node& scene);
/// The theme behind the board, with the skin manager.
void BuildBackdrop(Node& canvas);
/// The board's layers and pools, and the curves of its motion.
void BuildBoard(Node& canvas);

}  // namespace quintrel
