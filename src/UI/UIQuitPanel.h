// Asks before the player gives up a special or a daily level.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/DialogView.h"

namespace quintrel {

class UIQuitPanel : public DialogView {
public:
    Button* CloseBtn = nullptr;
    Button* QuitBtn = nullptr;

    void ShowUI() override;
    /// Leaves a special level for the next normal one, and a daily level for the home screen.
    static void QuitDialog();

private:
    void OnStart() override;
    void OnClickQuit();
};

}  // namespace quintrel
