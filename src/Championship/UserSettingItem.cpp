/*
 * Shows the saved portrait and name, and passes edits of either back to the saved profile. The
 * display is always refilled from the saved data, after the portrait dialog closes as well as
 * after typing ends.
 */
#include "Championship/UserSettingItem.h"

#include "Championship/ChampionshipData.h"
#include "Championship/LeagueLook.h"
#include "Championship/UIPortraitDialog.h"
#include "Engine/Core/Utf8.h"
#include "GameFlow/AudioManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

void UserSettingItem::OnStart() {
    ProfileBtn->OnClick.Add(*this, [this] {
        AudioManager::PlayButtonSound();
        // Set before the dialog opens, so that this row picks up a newly saved portrait.
        Screens().PortraitDialog->SetOnCloseCallBack([this] { UpdateUI(); });
        Screens().PortraitDialog->ShowUI();
    });
    EditBtn->OnClick.Add(*this, [this] {
        AudioManager::PlayButtonSound();
        PlayerNameLabel->Activate();
    });
    PlayerNameLabel->OnEndEdit.Add(*this, [this](const std::string& typed) { OnEndEdit(typed); });
}

void UserSettingItem::UpdateUI() const {
    ProfileImg->Source = LeagueLook::Portrait(ChampionshipData::PlayerProfile());
    PlayerNameLabel->SetText(ChampionshipData::PlayerName());
}

void UserSettingItem::OnEndEdit(const std::string& typed) const {
    if (utf8::Length(utf8::Trim(typed)) <= ChampionshipData::kMaxNameLength)
        ChampionshipData::PlayerName.Set(typed);
    // Runs for a refused name too, which puts the saved one back in the field.
    UpdateUI();
}

}  // namespace quintrel
