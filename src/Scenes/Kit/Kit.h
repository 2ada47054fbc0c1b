// The pieces that screens are built from. Each adds a node to `parent` and answers the part that the
// screen's behaviour wants:
//
//     auto dialog = kit::Dialog(panel, {880, 620}, Text::QuitTitle);
//     panel.QuitBtn = kit::Button(dialog.Body, "Quit", Face::Amber, Text::Quit, {0, -170});
//
// Positions are from the parent's centre; `->GetNode().SetAnchor(Anchor::Top)` pins a piece elsewhere.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Scenes/Kit/Style.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Base/CustomText.h"
#include "UI/Base/DialogView.h"

namespace quintrel::kit {

inline constexpr Vec2 kCentre{0};
/// Stands for a picture's own size.
inline constexpr Vec2 kNativeSize{0};
inline constexpr Vec2 kButtonSize{500, 160};
inline constexpr Vec2 kIconButtonSize{128, 128};
inline constexpr float kMinTapSize = 110;

// Screens

/// A child that fills its parent.
Node& Fill(Node& parent, std::string name, Insets margins = {});
/// The same with a canvas group.
CanvasGroup* Group(Node& parent, std::string name);
/// A full-screen object on that layer, with a canvas group.
Node& LayerRoot(Node& canvas, std::string name, Layer layer);

/// A screen, closed.
template <std::derived_from<BaseView> View>
View& Screen(Node& canvas, std::string name, Layer layer) {
    Node& root = LayerRoot(canvas, std::move(name), layer).SetActive(false);
    View& view = root.Add<View>();
    view.CurGroup = root.Get<CanvasGroup>();
    view.CurGroup->Alpha = 0;
    return view;
}

/// Fills its parent, and keeps clear of the notch at the top of the screen.
Node& SafeArea(Node& parent);
/// Darkens what lies behind, and keeps the pointer from it.
CanvasGroup* Shade(Node& parent, Color color = kShade);
/// A picture that covers its parent whatever the parent's shape, and keeps the pointer from what is behind.
constexpr std::string_view kNightBackdrop = "Texture/theme_night";
Image* Backdrop(Node& parent, std::string_view path = kNightBackdrop);

struct DialogParts {
    /// The whole dialog, which is what pops.
    Node& Frame;
    /// The cream sheet: the parent of the content.
    Node& Body;
    CustomText* Title;
    /// Switch its node off for a dialog that has no way out but its own buttons.
    quintrel::Button* Close;
};

/// A plum frame with a title and a close button around a cream sheet. `size` is the frame's; the sheet
/// is 60 narrower and 200 lower.
DialogParts Dialog(Node& parent, Vec2 size, int titleId);
/// The same over a shade, handing the view the parts that it animates.
DialogParts Dialog(DialogView& view, Vec2 size, int titleId);

// Pictures

constexpr std::string_view kUiAtlas = "Atlas/UiAtlas";

/// A sprite of the interface atlas, or of another. A missing one is logged.
Sprite Art(std::string_view name, std::string_view atlas = kUiAtlas);
/// The member of a family that has that colour, such as "button_green".
Sprite Art(std::string_view family, Face face, std::string_view atlas = kUiAtlas);
Image* Picture(Node& parent, const Sprite& sprite, Vec2 position = kCentre, Vec2 size = kNativeSize);
Image* Picture(Node& parent, std::string_view name, Vec2 position = kCentre, Vec2 size = kNativeSize);
/// A white picture in a colour: "panel", "pill", "circle", "glow", an icon. Sliced ends stay round.
Image* Shape(Node& parent, std::string_view name, Color color, Vec2 position = kCentre,
             Vec2 size = kNativeSize);
/// One of several pictures, at first the first.
ChangeImage* Pictures(Node& parent, std::vector<Sprite> sprites, Vec2 position = kCentre,
                      Vec2 size = kNativeSize);
/// Light for behind a prize: a glow under slowly turning rays.
Node& Halo(Node& parent, Vec2 position, float diameter, Color color = kGold);
/// A particle system on a node of its own.
ParticleSystem* Particles(Node& parent, std::string name, ParticleSettings settings, Vec2 position = kCentre);

// Text. It shrinks to fit its box, but not below 30.

/// For numbers and names, which the behaviour sets.
Label* Caption(Node& parent, std::string text, TextStyle style, Vec2 position, Vec2 size);
/// A text of the table; with id 0 the behaviour chooses which.
CustomText* Words(Node& parent, int textId, TextStyle style, Vec2 position, Vec2 size);

// Buttons. What should shrink with a press goes under the button's `Face` node.

/// Nothing to see yet; at least kMinTapSize to tap.
quintrel::Button* TapArea(Node& parent, std::string name, Vec2 position, Vec2 size);
/// The whole of its parent.
quintrel::Button* TapAnywhere(Node& parent, std::string name);
/// A coloured face with nothing on it.
quintrel::Button* BlankButton(Node& parent, std::string name, Face face, Vec2 position, Vec2 size);
/// With an `icon`, such as "icon_video", that stands before the words.
quintrel::Button* Button(Node& parent, std::string name, Face face, int textId, Vec2 position,
                         Vec2 size = kButtonSize, std::string_view icon = {});
quintrel::Button* IconButton(Node& parent, std::string name, Face face, std::string_view icon, Vec2 position,
                             Vec2 size = kIconButtonSize);
/// Words alone, for the lesser choice under a button.
quintrel::Button* TextButton(Node& parent, std::string name, int textId, Vec2 position,
                             TextStyle style = kOnDark);
/// The round red cross, named "Close".
quintrel::Button* CloseButton(Node& parent, Vec2 position);
/// Writes on a picture of that face as a button is written on.
CustomText* Inscribe(Node& plate, Face face, int textId, std::string_view icon = {});
/// The words on a button.
CustomText* WordsOf(const quintrel::Button* button);

// Meters

/// A track with a fill of amber, blue or green, from an atlas that holds both.
Slider* Bar(Node& parent, Face face, Vec2 position, Vec2 size, std::string_view atlas = kUiAtlas);

struct BadgeParts {
    CanvasGroup* Group;
    Label* Count;
};

/// A red disc for a count of up to three characters.
BadgeParts Badge(Node& parent, Vec2 position);

}  // namespace quintrel::kit
