// The guided taps of level 1 and of the first daily level: the finger points at one tube after
// another, and no other tube reacts.
#pragma once

#include <optional>

namespace quintrel::Tutorial {

bool IsFirstLevel();
/// The level on which the tubes mark where a ball may go.
bool IsSecondLevel();
/// The first daily level, until its guided taps have been made.
bool IsGuidingDaily();

/// The only tube that reacts; none while the player is free.
std::optional<int> GuidedTube();
/// Points the finger at the tube to tap next, if the player is being guided.
void PointFinger();
void StopFinger();
/// A tube was tapped: on to the next step, with its tip and its finger.
void Advance();

}  // namespace quintrel::Tutorial
