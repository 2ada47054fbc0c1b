// Introduces the league, once, at the first league level.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/DialogView.h"

namespace quintrel {

class UIBallChallengeDialog : public DialogView {
public:
    Button* TipBtn = nullptr;
    /// Both only close the dialog.
    Button* StartBtn = nullptr;
    Button* NotNowBtn = nullptr;

    void ShowUI() override;

private:
    void OnStart() override;
};

}  // namespace quintrel
