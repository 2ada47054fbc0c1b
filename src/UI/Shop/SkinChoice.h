// What the shop, the new-skin reveal and the level end do with a skin: name it, wear it and show it.
#pragma once

#include "Data/SkinData.h"
#include "Engine/Ui/Image.h"

namespace quintrel::SkinChoice {

/// The analytics placement of each type of skin.
inline constexpr std::array SkinTypeName{"Bottle", "Theme", "Ball"};

const char* PlacementOf(const SkinData& skin);
bool IsEquipped(const SkinData& skin);
/// Saves it as the chosen skin of its type, and dresses the board.
void Equip(const SkinData& skin);
/// Adds it to the owned skins, and equips it.
void Grant(const SkinData& skin);

/// The skin's first colours, one on each image.
void ShowBalls(const SkinData& skin, const std::vector<Image*>& images);
void ShowPreview(const SkinData& skin, Image& image);

}  // namespace quintrel::SkinChoice
