// Explains a tracking-permission request before the system asks it.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class UIPermission : public BaseView {
public:
    Button* AllowBtn = nullptr;
    /// It is fading in or out, and takes no press.
    bool PlayAnima = false;

    void ShowUI() override;

private:
    void OnStart() override;
    Routine Allow();
};

}  // namespace quintrel
