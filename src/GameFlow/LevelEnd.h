// The level-end screen has two layouts. This is the one place that chooses between them.
#pragma once

namespace quintrel {
class UIFinishPanel;
}

namespace quintrel::LevelEnd {

/// Whether the level just played ends on the layout with the rooms button.
bool UsesRoomLayout();
/// The level-end screen in that layout.
UIFinishPanel* Panel();

}  // namespace quintrel::LevelEnd
