// The map of rooms, and the help that it opens.
#include "Scenes/Kit/List.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/Rooms/RoomScreens.h"
#include "UI/BoxKind.h"

namespace quintrel {
namespace {

constexpr Vec2 kCardSize{880, 700};
// The photo is raised by 50, so it ends at -210 and leaves the foot of the card, which reaches
// -350, for the title. Above it and at its sides 40 remain.
constexpr Vec2 kPhotoSize{800, 520}, kPhotoPlace{0, 50};
/// A locked room's padlock is a board's lock this much larger. Its own art is drawn for that (data-scale and
/// data-drawn of padlock_body and padlock_shackle), so that it is as sharp as a lock on the board.
constexpr float kPadlockScale = 1.9f;

void AddPadlock(AreaItem& item, Node& card) {
    // Shade and padlock have separate groups, so the photo can brighten apart from the lock's own
    // animation.
    item.LockMaskGroup = kit::Group(card, "LockMask");
    item.LockMaskGroup->GetNode()
        .AddChild("Shade", kPhotoPlace, kPhotoSize)
        .Add<ColorFill>(kit::kNight.WithAlpha(0.72f));
    item.LockGroup = kit::Group(card, "Lock");
    Node& root =
        item.LockGroup->GetNode().AddChild("Padlock", kPhotoPlace - Vec2{0, 24}).SetScale(kPadlockScale);
    // The group makes both halves of the lock fade as one under the Alpha keys below.
    Node& lock = kit::Group(root, "Body")->GetNode();
    // Comes before the body, so that the body covers the shackle's ends.
    Node& shackle = kit::Picture(lock, kit::Art("padlock_shackle_1", "Atlas/BallAtlas"))->GetNode();
    kit::Picture(lock, kit::Art("padlock_body_1", "Atlas/BallAtlas"));
    // Hangs beside the lock rather than in it, or it would swell and fade with it.
    ParticleSystem* burst = kit::Effect(root, "Burst", kit::Burst(kit::kGold, 150));
    // The clip starts the burst by switching its node on. Every layer must therefore play when
    // enabled.
    for (ParticleSystem* layer : burst->GetNode().GetAllInChildren<ParticleSystem>())
        layer->Settings.PlayOnEnable = true;

    // The first state only rattles the lock. In the second, the rattle ends at 0.28 as the shackle
    // starts to rise from 36 to 62, the burst is on by 0.4, and the lock grows until 0.9, fading
    // from 0.6. The keys at 0.38 and 0.4 first hold the burst off, so that enabling it is a real
    // change.
    root.Add<Animator>()
        .AddState("doudong", Clip().Key(lock, Property::Rotation,
                                        {{0, 0}, {0.08f, 14}, {0.2f, -12}, {0.32f, 7}, {0.45f, 0}}))
        .AddState("unlock", Clip()
                                .Key(lock, Property::Rotation, {{0, 0}, {0.08f, 8}, {0.18f, -8}, {0.28f, 0}})
                                .Key(shackle, Property::Y, {{0.28f, 36}, {0.42f, 62}})
                                .Key(burst->GetNode(), Property::Active, {{0.38f, 0}, {0.4f, 1}})
                                .Key(lock, Property::Scale, {{0.3f, 1}, {0.9f, 1.35f}})
                                .Key(lock, Property::Alpha, {{0.6f, 1}, {0.9f, 0}}));
    item.UnlockAnima = &root.Add<RoomUnlockAnima>();
    item.UnlockAnima->Fx = &burst->GetNode();
}

// Handed to the list as the way to make a cell. It runs once for each cell made, so it sets up
// only what is common to all rooms and leaves title, photo and progress without content.
void BuildCell(Node& cell) {
    auto& item = cell.SetSize(kCardSize).Add<AreaItem>();
    // Larger than the card by 28 and placed behind it, so only a rim of 14 shows on each side.
    item.BorderGroup = kit::Group(cell, "Border");
    kit::Shape(item.BorderGroup->GetNode(), "panel", kit::kGold, kit::kCentre, kCardSize + 28.0f)
        ->BorderScale = 1.3f;
    item.AreaBtn = kit::TapArea(cell, "Area", kit::kCentre, kCardSize);
    // The tap area comes with a face, but the card's pictures are laid directly on the cell, so
    // the button is left without one.
    item.AreaBtn->Face = nullptr;
    kit::Picture(cell, "dialog_sheet", kit::kCentre, kCardSize);
    // Shows as a rim of 6 around the photo.
    cell.AddChild("Mount", kPhotoPlace, kPhotoSize + 12.0f).Add<ColorFill>(kit::kSand);
    Node& photo = cell.AddChild("Photo", kPhotoPlace, kPhotoSize);
    photo.Add<RawImage>();
    item.BgImg = &photo.Add<ChangeImage>();
    item.TitleLabel = kit::Words(cell, 0, kit::kOnSheet.Sized(58), {0, -278}, {780, 100});

    // Holds two alternatives, progress for a room under way and the mark with its button for a
    // finished one. Both lie over the lower part or the corner of the photo, and the outer group
    // covers them together.
    item.DetailGroup = kit::Group(cell, "Detail");
    item.ProgressGroup = kit::Group(item.DetailGroup->GetNode(), "Progress");
    item.ProgressSlider = kit::Bar(item.ProgressGroup->GetNode(), Face::Green, {0, -150}, {560, 64});
    item.ProgressLabel =
        kit::Caption(item.ProgressSlider->GetNode(), {}, kit::kOnDark.Sized(40), kit::kCentre, {240, 58});
    item.CompleteGroup = kit::Group(item.DetailGroup->GetNode(), "Complete");
    kit::Picture(item.CompleteGroup->GetNode(), "mark_yes", {384, 294}, {124, 124});
    item.ViewBtn = kit::Button(item.CompleteGroup->GetNode(), "View", Face::Blue, Text::RoomView, {240, -130},
                               {280, 120});
    // Added last, so that the shade and the lock lie over the photo and its details.
    AddPadlock(item, cell);
}

// Returns the row so that the caller can animate it or add to it. The picture goes in before the
// words, and the room help relies on that order.
Node& AddHelpStep(Node& sheet, float y, const Sprite& picture, int textId) {
    Node& row = kit::Shape(sheet, "panel", kit::kSand, {0, y}, {780, 210})->GetNode();
    kit::Picture(row, picture, {-275, 0}, {170, 160})->PreserveAspect = true;
    kit::Words(row, textId, kit::kOnSheet.Sized(46), {100, 0}, {520, 186})->CurText().Alignment =
        Anchor::Left;
    return row;
}

}  // namespace

UIAreaPanel* BuildRoomMap(Node& canvas) {
    // Used for the window's top and for the header, so the list starts exactly where the header
    // ends.
    constexpr float kHeaderHeight = 190;
    auto& map = kit::Screen<UIAreaPanel>(canvas, "AreaPanel", Layer::Page);
    kit::Backdrop(map.GetNode());
    Node& safe = kit::SafeArea(map.GetNode());
    // Must exist before the list, which takes a reference to it.
    map.DataBank = &map.GetNode().Add<RoomAreaBank>();

    Node& window = kit::Fill(safe, "Window", {.Top = kHeaderHeight});
    map.ScrollGroup = &window.Add<CanvasGroup>();
    auto& list = kit::List(window, *map.DataBank, {"Room", BuildCell}, kCardSize);
    list.ReverseDirection = true;
    // Also part of the margin below: 60 plus half a card, 350, makes 410.
    list.Spacing.y = 60;
    list.StartPadding = 80;
    list.EndPadding = 40;
    // The completion sequence needs the cell after the finished room's at once.
    list.Margin = list.Spacing.y + kCardSize.y / 2;
    map.AreaScroll = &list;

    // Anchored to both upper corners with no extra width, so it spans the safe area. The offset of
    // -95 puts its centre half its height below the top edge.
    Node& header = safe.AddChild("Header", {0, -kHeaderHeight / 2})
                       .SetAnchors(Anchor::TopLeft, Anchor::TopRight)
                       .SetSizeDelta({0, kHeaderHeight});
    header.AddChild("Rule")
        .SetAnchors(Anchor::BottomLeft, Anchor::BottomRight)
        .SetSizeDelta({0, 6})
        .Add<ColorFill>(kit::kLilac.WithAlpha(0.35f));
    kit::Words(header, Text::RoomMapTitle, kit::kTitle, kit::kCentre, {680, 120});
    map.QuitBtn = kit::IconButton(header, "Close", Face::Plum, "icon_back", {100, -5});
    // From here on the button's offset counts from the left edge, 100 inwards. The help button
    // mirrors this from the right.
    map.QuitBtn->GetNode().SetAnchor(Anchor::Left);
    map.HelpBtn = kit::IconButton(header, "Help", Face::Blue, "icon_help", {-100, -5});
    map.HelpBtn->GetNode().SetAnchor(Anchor::Right);
    return &map;
}

UIRoomHelpPanel* BuildRoomHelp(Node& canvas) {
    auto& help = kit::Screen<UIRoomHelpPanel>(canvas, "RoomHelpPanel", Layer::Dialog);
    // One clip collects the whole entrance: the shade, the frame, then the three steps at 0.25,
    // 0.45 and 0.65 and the button at 0.9.
    Clip appear;
    appear.Key(kit::Shade(help.GetNode())->GetNode(), Property::Alpha, {{0, 0}, {0.15f, 1}});
    const kit::DialogParts dialog = kit::Dialog(help.GetNode(), {920, 1180}, Text::RoomHelpTitle);
    kit::PopIn(appear, dialog.Frame);
    kit::PopIn(appear, AddHelpStep(dialog.Body, 345, kit::Art("fragment"), Text::RoomHelpEarn), 0.25f);
    Node& spend = AddHelpStep(dialog.Body, 115, kit::Art("button", Face::Green), Text::RoomHelpSpend);
    // The first child is the step's picture, here an empty green button, and the icon is laid on
    // it.
    kit::Picture(*spend.Children().front(), "icon_home", {0, 6}, {104, 104});
    kit::PopIn(appear, spend, 0.45f);
    // Kept as a copy, so it does not depend on how long the list of pictures lives.
    const Sprite box = kit::BoxPictures(false)[static_cast<std::size_t>(BoxKind::Room)];
    kit::PopIn(appear, AddHelpStep(dialog.Body, -115, box, Text::RoomHelpFinish), 0.65f);
    help.CloseBtn = dialog.Close;
    help.ContinueBtn = kit::Button(dialog.Body, "Continue", Face::Green, Text::RoomHelpContinue, {0, -355});
    // Fixes the clip's length to the time the panel knows, whatever the last key is.
    kit::PopIn(appear, help.ContinueBtn->GetNode(), 0.9f).Lasting(UIRoomHelpPanel::kAppearTime);
    // Added only now, when the clip has all its keys.
    help.CurAnimator = &help.GetNode().Add<Animator>().AddState("Appear", appear);
    return &help;
}

}  // namespace quintrel
