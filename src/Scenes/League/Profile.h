// The player's name and portrait: the row in the settings dialog, and the portrait chooser.
#pragma once

#include "Championship/UIPortraitDialog.h"
#include "Championship/UserSettingItem.h"

namespace quintrel::league {

UserSettingItem* BuildProfileRow(Node& parent, float width);
UIPortraitDialog* BuildPortraitDialog(Node& canvas);

}  // namespace quintrel::league
