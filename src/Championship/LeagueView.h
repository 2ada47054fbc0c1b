// The base of the league's screens that animate before they listen.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class LeagueView : public BaseView {
public:
    /// While it is busy its buttons do nothing.
    bool PlayAnima() const { return mBusy; }

protected:
    virtual void SetBusy(bool busy);
    /// A press plays the button sound and runs `action`.
    void OnPress(Button* button, Action action);
    /// A press opens the help panel.
    void OpensHelp(Button* button);

private:
    bool mBusy = false;
};

}  // namespace quintrel
