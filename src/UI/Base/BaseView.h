// The base of every screen. Screens chain: SetOnCloseCallBack with the next step, then ShowUI.
#pragma once

#include "Engine/Ui/Canvas.h"

namespace quintrel {

class BaseView : public Component {
public:
    /// The group on the screen's own object, unless its builder sets another.
    CanvasGroup* CurGroup = nullptr;
    Action OnClose;

    virtual void ShowUI();
    /// Hides the screen, runs the close callback and then clears it, even one that the callback set.
    virtual void CloseUI();
    virtual void SetOnCloseCallBack(Action callback) { OnClose = std::move(callback); }

    bool IsShown() const { return GetNode().IsActiveSelf(); }

protected:
    void OnCreate() override;
};

}  // namespace quintrel
