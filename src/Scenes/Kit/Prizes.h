// The pieces of the screens that hand something out.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Scenes/Kit/Kit.h"
#include "UI/Base/CoinCounter.h"
#include "UI/RewardSlider.h"
#include "UI/RoomEntry.h"

namespace quintrel::kit {

/// Where the words lie on the picture "title_banner", and how they look.
inline constexpr Vec2 kBannerWordsPlace{0, 42}, kBannerWordsSize{700, 130};
inline constexpr TextStyle kOnBanner{88, kWhite, Color::Hex(0x9E1830)};

/// A red ribbon with a title; the ribbon is the parent of the words' node.
CustomText* Banner(Node& parent, int textId, Vec2 position);
/// The texts that praise a win.
std::vector<int> PraiseTexts();
/// The five boxes, in the order of BoxKind.
std::vector<Sprite> BoxPictures(bool open);
/// Grows from nothing with a little overshoot, starting after `delay`, and fades in if it has a group.
Clip& PopIn(Clip& clip, Node& node, float delay = 0);

/// In the top left corner of `parent`, which should be a SafeArea.
CoinCounter* Coins(Node& parent);
/// The rooms button, named "Rooms". It needs a width of at least 440.
RoomEntry* RoomsButton(Node& parent, Vec2 position, Vec2 size = {620, 190});
/// The month's bar with its three boxes, about 840 wide and about 220 high.
RewardSlider* MonthBar(Node& parent, Vec2 position);

}  // namespace quintrel::kit
