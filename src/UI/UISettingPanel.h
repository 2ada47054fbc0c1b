// The settings dialog: the player's profile, sound, vibration and, over a level, the way home.
#pragma once

#include "UI/Base/DialogView.h"
#include "UI/Base/SettingToggle.h"

namespace quintrel {

class UserSettingItem;

class UISettingPanel : public DialogView {
public:
    Button* CloseBtn = nullptr;
    Button* HomeBtn = nullptr;
    SettingToggle* SoundToggle = nullptr;
    SettingToggle* VibrationToggle = nullptr;
    UserSettingItem* UserSetting = nullptr;

    using BaseView::ShowUI;
    void ShowUI(bool showHomeBtn);

private:
    void OnStart() override;
    /// Leaves the level on the board, for the home screen's Play to resume.
    void OnClickHome();
};

}  // namespace quintrel
