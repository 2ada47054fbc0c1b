// The button that stands over a locked item of the room and shows its price.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class LockButton : public Component {
public:
    CanvasGroup* CurGroup = nullptr;
    /// Picture 0 for a price that the player can pay, and 1 for one that is too dear.
    ChangeImage* ButtonImage = nullptr;
    Button* CurButton = nullptr;
    Label* CurLabel = nullptr;
    /// Its state "show" is the shine.
    Animator* CurAnimator = nullptr;
    std::function<void(int index)> OnClickCallback;

    /// Takes on that lock item, and shows or hides the item itself as the save says.
    void InitUI(int index);
    /// Follows the save and the balance, and takes no taps while the price is too dear.
    void UpdateUI() const;
    /// Switches it off, and forgets the callback.
    void Retire();
    /// In view, with a price that the player can pay.
    bool IsInviting() const;
    /// Fades out while the camera is away from the view that it was placed in, and back in, if its lock is
    /// still closed, once the camera has returned.
    void StepAside(bool aside) const;

    void ShowAnimaFx();
    void StopAnimaFx();

private:
    void OnStart() override;
    /// Answers whether the player can pay it.
    bool ShowPrice() const;

    int mIndex = 0;
    bool mPlayFx = false;
};

}  // namespace quintrel
