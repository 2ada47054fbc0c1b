// The small dialogs: settings, quit and the permission explainer.
#pragma once

#include "UI/UIPermission.h"
#include "UI/UIQuitPanel.h"
#include "UI/UISettingPanel.h"

namespace quintrel {

UISettingPanel* BuildSettingsDialog(Node& canvas);
UIQuitPanel* BuildQuitDialog(Node& canvas);
UIPermission* BuildPermissionDialog(Node& canvas);

}  // namespace quintrel
