/*
 * Shows the settings and passes each toggle's change straight to AudioManager, which holds the
 * sound and vibration states. The dialog keeps no copy of them.
 */
#include "UI/UISettingPanel.h"

#include "Championship/UserSettingItem.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/UIGamePanel.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

void UISettingPanel::OnStart() {
    CloseBtn->OnClick.Add(*this, [this] { Dismiss(); });
    HomeBtn->OnClick.Add(*this, [this] { OnClickHome(); });
    SoundToggle->OnStateChange.Add(*this, [](bool on) { AudioManager::SoundState.Set(on); });
    VibrationToggle->OnStateChange.Add(*this, [](bool on) { AudioManager::VibrateState.Set(on); });
}

void UISettingPanel::ShowUI(bool showHomeBtn) {
    ShowUI();
    // Set on each showing, since the same dialog opens with and without the way home.
    HomeBtn->GetNode().SetActive(showHomeBtn);
    // Both toggles are read afresh, so they match the stored states.
    SoundToggle->SetState(AudioManager::SoundState());
    VibrationToggle->SetState(AudioManager::VibrateState());
    UserSetting->UpdateUI();
    PopIn();
}

void UISettingPanel::OnClickHome() {
    // Nothing is left twice if a close has already begun.
    if (!BeginClose()) return;
    Screens().GamePanel->LeaveForHome();
    FadeOutWithoutCallback();
}

}  // namespace quintrel
