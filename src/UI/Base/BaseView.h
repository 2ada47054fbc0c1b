// The base of every screen. Screens chain: SetOnCloseCallBack with the next step, then ShowUI.
#pragma once

#include "Engine/Core/Routine.h"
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
    /// Whether all that moves on it, once it stands untouched, is ambient (loops, twinkles, a beckoning
    /// finger), so that it may be drawn at the resting rate. The game rests only while every screen on
    /// show may.
    virtual bool MayRest() const { return false; }

    /// Waits until the pages of its atlases are up, Display::kLongestWaitForPages at most: a screen that
    /// slides in starts once they are, so that no frame of its slide waits for them to be decoded.
    Wait UntilPagesAreUp() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whether its last opening asked for its pages: one beneath the loading screen does not.
    bool mPagesAsked = false;
};

}  // namespace quintrel
