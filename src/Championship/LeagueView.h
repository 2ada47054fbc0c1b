// The base of the league's screens that animate before they listen.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class LeagueView : public BaseView {
public:
    /// While it is busy its buttons do not act.
    bool PlayAnima() const { return mBusy; }

protected:
    virtual void SetBusy(bool busy) { mBusy = busy; }
    /// A press plays the button sound and, unless the screen is busy, runs `action`.
    void OnPress(Button* button, Action action);
    /// A press opens the help panel.
    void OpensHelp(Button* button);

private:
    bool mBusy = false;
};

}  // namespace quintrel
