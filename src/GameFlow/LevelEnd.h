// What follows a won level: which of the level-end screen's two layouts shows, and where the player goes
// from it or from its box.
#pragma once

namespace quintrel {
class UIFinishPanel;
}

namespace quintrel::LevelEnd {

/// Whether the level just played ends on the layout with the rooms button.
bool UsesRoomLayout();
/// The level-end screen in that layout.
UIFinishPanel* Panel();

/// Pends the dearest coin skin that the player can now buy, unless another skin is waiting to be shown.
void PickCoinSkin();
/// On to a new skin or the offer of a special level when one is due, and otherwise to the next level.
void Continue();
/// The same after a visit to the rooms, for which the board was hidden.
void ReturnFromRoom();
/// After a daily level: home, with the calendar open on the day just played.
void ReturnToCalendar(bool hasDelay);

}  // namespace quintrel::LevelEnd
