// A screen that pops up over a dark mask and fades away: the movement that all dialogs share.
#pragma once

#include "Engine/Animation/Curve.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class DialogView : public BaseView {
public:
    CanvasGroup* MaskGroup = nullptr;
    CanvasGroup* MainGroup = nullptr;
    Node* DialogTran = nullptr;
    Curve DialogTranCurve;
    /// A button has begun to close the dialog, and the others no longer act.
    bool HasClose = false;

protected:
    /// The content takes input once the body has reached `scale`; then `opened` runs.
    void PopIn(float scale = 1, Action opened = {});
    /// For the press of a button that leaves: true, with the button sound, for the first one only.
    bool BeginClose();
    /// Fades the content and the mask out, then runs `faded`, or closes when there is none.
    void FadeOut(Action faded = {});
    /// What a close button does.
    void Dismiss();
    /// For leaving to somewhere else than where the opener would lead.
    void FadeOutWithoutCallback();
};

}  // namespace quintrel
