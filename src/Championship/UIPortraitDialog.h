// Lets the player choose a portrait for the standings.
#pragma once

#include "Championship/PortraitProfileItem.h"
#include "UI/Base/DialogView.h"

namespace quintrel {

class UIPortraitDialog : public DialogView {
public:
    Button* CloseBtn = nullptr;
    Button* SaveBtn = nullptr;
    /// The buttons are made under it at the first opening.
    Node* ProfileRoot = nullptr;
    Template ProfileItem;

    void ShowUI() override;
    int SelectID() const { return mSelectID; }
    void SelectItem(int profileID);

private:
    void OnStart() override;

    std::vector<PortraitProfileItem*> mProfileList;
    int mSelectID = -1;
};

}  // namespace quintrel
