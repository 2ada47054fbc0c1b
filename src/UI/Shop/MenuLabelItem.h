// One tab of the shop.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class MenuLabelItem : public Component {
public:
    std::function<void(int)> OnClick;
    /// Its number, from 1.
    int MENUBTN = 0;
    Button* LabelBtn = nullptr;
    /// Picture 0 is the selected look, and picture 1 the normal one.
    ChangeImage* LabelIcon = nullptr;

    void Select(bool selected) const {
        LabelBtn->Interactable = !selected;
        LabelIcon->SetImage(selected ? 0 : 1);
        LabelIcon->SetNativeSize();
    }

private:
    void OnStart() override {
        LabelBtn->OnClick.Add(*this, [this] { Call(OnClick, MENUBTN); });
    }
};

}  // namespace quintrel
