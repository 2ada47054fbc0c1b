// The pieces that several of the league's screens are built from.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace quintrel::league {

constexpr std::string_view kAtlas = "Atlas/ChampionshipAtlas";

/// A sprite of the league's atlas.
Sprite Art(std::string_view name);
/// The members of a numbered family, such as "ui_medal" 1 to 3.
std::vector<Sprite> Family(std::string_view name, int first, int last);
Sprite BallArt(std::string_view name);
Image* GoldBall(Node& parent, Vec2 position, float diameter);
/// By ChampionshipTool::RewardPropType.
std::vector<Sprite> PropPictures();
/// The question mark, named "Help".
Button* HelpButton(Node& parent, Vec2 position);
/// An empty object with a group, for what fades or pops as one.
CanvasGroup* Part(Node& parent, std::string name, Vec2 position);
/// Hides what lies behind, for a screen that opens over the bright standings.
CanvasGroup* NightSky(Node& parent);
/// One line, shown as it stands whatever the player has typed, from the left of its box.
Label* Line(Node& parent, TextStyle style, Vec2 position, Vec2 size);

}  // namespace quintrel::league
