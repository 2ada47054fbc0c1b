// The kit's buttons.
#include "Engine/Ui/Layout.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel::kit {
namespace {

/// The middle of a face lies this far above the middle of the button, whose lower edge is its lip.
constexpr Vec2 kAboveLip{0, 5};
// Kept free at each end of a face, so words never run into its rounded ends.
constexpr float kSideMargin = 32;
constexpr float kIconGap = 16;

Image* Icon(Node& parent, std::string_view name, Vec2 position, float size) {
    Image* icon = Picture(parent, name, position, Vec2{size});
    icon->PreserveAspect = true;
    return icon;
}

}  // namespace

quintrel::Button* TapArea(Node& parent, std::string name, Vec2 position, Vec2 size) {
    // Only the tap area grows to the minimum. A button of 80 by 60 can be tapped over 110 by 110,
    // yet its face stays 80 by 60.
    Node& area = parent.AddChild(std::move(name), position, glm::max(size, Vec2{kMinTapSize}));
    auto& button = area.Add<quintrel::Button>();
    button.Face = &area.AddChild("Face", kCentre, size);
    return &button;
}

quintrel::Button* TapAnywhere(Node& parent, std::string name) {
    return &Fill(parent, std::move(name)).Add<quintrel::Button>();
}

quintrel::Button* BlankButton(Node& parent, std::string name, Face face, Vec2 position, Vec2 size) {
    quintrel::Button* button = TapArea(parent, std::move(name), position, size);
    button->Face->Add<Image>(Art("button", face));
    return button;
}

quintrel::Button* Button(Node& parent, std::string name, Face face, int textId, Vec2 position, Vec2 size,
                         std::string_view icon) {
    quintrel::Button* button = BlankButton(parent, std::move(name), face, position, size);
    Inscribe(*button->Face, face, textId, icon);
    return button;
}

CustomText* Inscribe(Node& plate, Face face, int textId, std::string_view icon) {
    // Everything follows from the plate's size, which must be set by now. On a plate of 500 by 160
    // the text is 67.2 high in a room of 436 by 124.
    const Vec2 size = plate.Size();
    const TextStyle style{size.y * 0.42f, kWhite, EdgeOf(face)};
    const Vec2 room = size - Vec2{2 * kSideMargin, 36};
    if (icon.empty()) return Words(plate, textId, style, kAboveLip, room);

    const float iconSize = size.y * 0.5f;
    Node& row = plate.AddChild("Row", kAboveLip, room);
    row.Add<LinearLayout>(LinearLayout::Direction::Row, kIconGap);
    Icon(row, icon, kCentre, iconSize);
    CustomText* words = Words(row, textId, style, kCentre, room);
    // The fitter sizes the words to their text, so that the icon stands next to them. The limit
    // leaves room for icon and gap: 436 - 80 - 16 = 340 on a plate of 500 by 160.
    words->GetNode().Add<ContentFitter>().MaxSize.x = room.x - iconSize - kIconGap;
    return words;
}

quintrel::Button* IconButton(Node& parent, std::string name, Face face, std::string_view icon, Vec2 position,
                             Vec2 size) {
    quintrel::Button* button = BlankButton(parent, std::move(name), face, position, size);
    // Taken from the shorter side, so the icon fits a face of any shape: 156 by 160 gives about
    // 103.
    Icon(*button->Face, icon, kAboveLip, std::min(size.x, size.y) * 0.66f);
    return button;
}

quintrel::Button* TextButton(Node& parent, std::string name, int textId, Vec2 position, TextStyle style) {
    constexpr Vec2 kSize{560, kMinTapSize};
    quintrel::Button* button = TapArea(parent, std::move(name), position, kSize);
    Words(*button->Face, textId, style, kCentre, kSize);
    return button;
}

quintrel::Button* CloseButton(Node& parent, Vec2 position) {
    quintrel::Button* button = TapArea(parent, "Close", position, kIconButtonSize);
    Picture(*button->Face, "button_close");
    return button;
}

CustomText* WordsOf(const quintrel::Button* button) {
    // The first text found below the button. It needs one: at() throws for a button without words,
    // such as one from IconButton.
    return button->GetNode().GetAllInChildren<CustomText>().at(0);
}

}  // namespace quintrel::kit
