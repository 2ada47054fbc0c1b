/*
 * Keeps the portrait that the player picks as a pending choice in mSelectID and writes it to the
 * profile only on Save. Each opening starts again from the saved portrait, so a dismissed choice
 * is forgotten.
 */
#include "Championship/UIPortraitDialog.h"

#include "Championship/ChampionshipData.h"

namespace quintrel {

void UIPortraitDialog::OnStart() {
    CloseBtn->OnClick.Add(*this, [this] { Dismiss(); });
    SaveBtn->OnClick.Add(*this, [this] {
        // When the close cannot begin, nothing is saved.
        if (!BeginClose()) return;
        ChampionshipData::PlayerProfile.Set(mSelectID);
        FadeOut();
    });
}

void UIPortraitDialog::ShowUI() {
    BaseView::ShowUI();
    // Counting from the buttons already made means that a later opening adds none.
    for (int index = Count(mProfileList); index < ChampionshipData::kPortraitCount; ++index) {
        mProfileList.emplace_back(&Instantiate<PortraitProfileItem>(ProfileItem, *ProfileRoot))
            ->Init(*this, index);
    }
    SelectItem(ChampionshipData::PlayerProfile());
    PopIn();
}

void UIPortraitDialog::SelectItem(int profileID) {
    mSelectID = profileID;
    for (const PortraitProfileItem* item : mProfileList) item->UpdateUI();
}

}  // namespace quintrel
