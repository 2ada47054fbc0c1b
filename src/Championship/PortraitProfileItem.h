// One portrait of the chooser.
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class UIPortraitDialog;

class PortraitProfileItem : public Component {
public:
    Button* CurButton = nullptr;
    /// Plain, and selected.
    ChangeImage* ProfileBg = nullptr;
    Image* Profile = nullptr;
    // Marks the portrait as selected; UpdateUI switches it together with the background.
    CanvasGroup* SelectGroup = nullptr;

    // Call it once, before UpdateUI: each call adds another click listener.
    void Init(UIPortraitDialog& parent, int index);
    void UpdateUI() const;

private:
    // Not owned. Null until Init, and used by both UpdateUI and the click listener.
    UIPortraitDialog* mParent = nullptr;
    int mProfileID = 0;
};

}  // namespace quintrel
