// How rooms work, in three pictures. The map opens it.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class UIRoomHelpPanel : public BaseView {
public:
    /// The length of the animator's state "Appear", during which the buttons do nothing.
    static constexpr float kAppearTime = 4.0f / 3;

    Button* CloseBtn = nullptr;
    Button* ContinueBtn = nullptr;
    Animator* CurAnimator = nullptr;

    void ShowUI() override;

private:
    void OnStart() override;

    bool mPlayAnima = false;
};

}  // namespace quintrel
