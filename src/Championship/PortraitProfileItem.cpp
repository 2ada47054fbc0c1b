/*
 * Sets up one portrait of the chooser and hands its presses to the dialog. The item holds no
 * selected state: UpdateUI compares its index with the dialog's SelectID, so it has to run again
 * on the items whenever the selection changes.
 */
#include "Championship/PortraitProfileItem.h"

#include <fmt/format.h>

#include "Championship/LeagueLook.h"
#include "Championship/UIPortraitDialog.h"
#include "GameFlow/AudioManager.h"
#include "Tools/GameTool.h"

namespace quintrel {

void PortraitProfileItem::Init(UIPortraitDialog& parent, int index) {
    mParent = &parent;
    mProfileID = index;
    GetNode().Name = fmt::format("Portrait {}", index);
    Profile->Source = LeagueLook::Portrait(index);
    CurButton->OnClick.Add(*this, [this] {
        AudioManager::PlayButtonSound();
        mParent->SelectItem(mProfileID);
    });
}

void PortraitProfileItem::UpdateUI() const {
    const bool selected = mProfileID == mParent->SelectID();
    ProfileBg->SetImage(selected ? 1 : 0);
    GameTool::SetGroupState(SelectGroup, selected);
}

}  // namespace quintrel
