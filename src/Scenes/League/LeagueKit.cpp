/*
 * Wraps the kit's builders with the league's own atlas, sizes and text settings, so that its
 * screens share one look.
 */
#include "Scenes/League/LeagueKit.h"

#include <fmt/format.h>

namespace quintrel::league {

Sprite Art(std::string_view name) {
    return kit::Art(name, kAtlas);
}

std::vector<Sprite> Family(std::string_view name, int first, int last) {
    std::vector<Sprite> sprites;
    // Both ends are included: "ui_medal" from 1 to 3 gives three sprites, with number 1 at index
    // 0. If `first` is above `last`, the list is empty.
    for (int number = first; number <= last; ++number)
        sprites.push_back(Art(fmt::format("{}_{}", name, number)));
    return sprites;
}

Sprite BallArt(std::string_view name) {
    return kit::Art(name, "Atlas/BallAtlas");
}

Image* GoldBall(Node& parent, Vec2 position, float diameter) {
    return kit::Picture(parent, BallArt("ball_pearl"), position, Vec2{diameter});
}

std::vector<Sprite> PropPictures() {
    return {kit::Art("prop_undo"), kit::Art("prop_tube")};
}

Button* HelpButton(Node& parent, Vec2 position) {
    return kit::IconButton(parent, "Help", Face::Blue, "icon_help", position, {112, 112});
}

CanvasGroup* Part(Node& parent, std::string name, Vec2 position) {
    return &parent.AddChild(std::move(name), position).Add<CanvasGroup>();
}

CanvasGroup* NightSky(Node& parent) {
    CanvasGroup* sky = kit::Group(parent, "Sky");
    // The picture goes beneath the group's node, so fading the returned group fades the sky.
    // Backdrop also makes it a target for taps.
    kit::Backdrop(sky->GetNode());
    return sky;
}

Label* Line(Node& parent, TextStyle style, Vec2 position, Vec2 size) {
    Label* label = kit::Caption(parent, {}, style, position, size);
    label->Alignment = Anchor::Left;
    label->Wrap = false;
    // Tags in a player's name are shown as plain characters and cannot restyle the line.
    label->RichText = false;
    return label;
}

}  // namespace quintrel::league
