/*
 * Shows the help panel and lets either button close it, but only after the entrance has had its
 * time: ShowUI raises the flag and a delayed call lowers it.
 */
#include "Rooms/UIRoomHelpPanel.h"

#include "GameFlow/AudioManager.h"
#include "Tools/GameTool.h"

namespace quintrel {

void UIRoomHelpPanel::OnStart() {
    for (Button* button : {CloseBtn, ContinueBtn}) {
        button->OnClick.Add(*this, [this] {
            if (mPlayAnima) return;
            AudioManager::PlayButtonSound();
            CloseUI();
        });
    }
}

void UIRoomHelpPanel::ShowUI() {
    BaseView::ShowUI();
    mPlayAnima = true;
    GameTool::StartDelayShow(*this, kAppearTime, [this] { mPlayAnima = false; });
    CurAnimator->Restart("Appear");
}

}  // namespace quintrel
