// The base of every screen. Screens chain: SetOnCloseCallBack with the next step, then ShowUI.
#pragma once

#include "Engine/Ui/Canvas.h"

namespace quintrel {

class BaseView : public Component {
public:
    /// The group on the screen's own object, unless its builder sets another.
    CanvasGroup* CurGroup = nullptr;
    Action OnClose;
    /// Atlases that it draws from and the screens beneath seldom do: their pages start loading as it
    /// opens, rather than in the frame that first draws them, and are let go some while after it closes.
    std::vector<std::string_view> Atlases;

    virtual void ShowUI();
    /// Hides the screen, runs the close callback and then clears it, even one that the callback set.
    virtual void CloseUI();
    virtual void SetOnCloseCallBack(Action callback) { OnClose = std::move(callback); }

    bool IsShown() const { return GetNode().IsActiveSelf(); }

protected:
    void OnCreate() override;
};

}  // namespace quintrel
