/*
 * Saves, equips and draws skins by their type. Grant records ownership before it equips.
 */
#include "UI/Shop/SkinChoice.h"

#include "Data/UserData.h"
#include "GameFlow/SkinManager.h"

namespace quintrel::SkinChoice {

const char* PlacementOf(const SkinData& skin) {
    return SkinTypeName.at(skin.SkinType());
}

bool IsEquipped(const SkinData& skin) {
    // Compares addresses, so the skin must be the very object that SkinManager hands out; a copy
    // with the same ID would not count as equipped.
    return SkinManager::ChosenSkin(static_cast<SkinData::Kind>(skin.SkinType())) == &skin;
}

void Equip(const SkinData& skin) {
    SkinManager& skins = *SkinManager::Instance();
    // The choice is saved before the update, which is not told the skin.
    if (skin.SkinType() == SkinData::Tube) {
        UserData::TubeSkin.Set(skin.ID);
        skins.UpdateTubeSkin();
    } else if (skin.SkinType() == SkinData::Theme) {
        UserData::Theme.Set(skin.ID);
        skins.UpdateTheme();
        SkinManager::OnThemeChange().Raise();
    } else {
        UserData::BallSkin.Set(skin.ID);
        skins.UpdateBallSkin();
    }
}

void Grant(const SkinData& skin) {
    UserData::AddUnlockKey(skin.ID);
    Equip(skin);
}

void ShowBalls(const SkinData& skin, const std::vector<Image*>& images) {
    for (int i = 0; i < Count(images); ++i) {
        // Ball sprites are numbered from 1, so image 0 gets sprite 1.
        images[i]->Source = SkinManager::GetBallSprite(skin, i + 1);
        images[i]->SetNativeSize();
    }
}

void ShowPreview(const SkinData& skin, Image& image) {
    image.Source = SkinManager::GetPreviewSprite(skin.PreviewName);
    image.SetNativeSize();
}

}  // namespace quintrel::SkinChoice
