// The room's stage, the screen over it, and its tips.
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/Rooms/RoomScreens.h"
#include "UI/BoxKind.h"

namespace quintrel {
namespace {

// The offset given when the piece was built stays and now counts from this anchor: {100, -100} at
// the top left means 100 in from both edges. Returns the node, so that the call can stand inside a
// pop-in.
Node& Pinned(const Component* piece, Vec2 anchor) {
    return piece->GetNode().SetAnchor(anchor);
}

// Builds one lock button on a node it is given. The room screen passes it on as a template and
// makes no lock itself.
void BuildLockButton(Node& root) {
    constexpr Vec2 kSize{164, 120};
    auto& lock = root.Add<LockButton>();
    lock.CurGroup = &root.Add<CanvasGroup>();
    // The "show" clip scales this inner node, so the root's own scale and place stay free for
    // whoever puts the lock on the room.
    Node& body = root.AddChild("Body");
    kit::Shape(body, "glow", kit::kNight.WithAlpha(0.6f), {0, -14}, kSize * 1.6f);
    lock.CurButton = kit::TapArea(body, "Open", kit::kCentre, kSize);
    Node& face = *lock.CurButton->Face;
    // Picture 0 is the green button and picture 1 the grey one. Code that switches them relies on
    // this order.
    lock.ButtonImage = kit::Pictures(face, {kit::Art("button", Face::Green), kit::Art("button", Face::Grey)},
                                     kit::kCentre, kSize);
    kit::Picture(face, "fragment", {-30, 6}, {76, 76});
    lock.CurLabel = kit::Caption(face, {}, kit::kOnDark.Sized(56), {38, 6}, {70, 80});
    lock.CurLabel->Wrap = false;
    // Sweeps from -44 to 44. With its width of 60 it reaches 74, inside the button's half width of
    // 82, and it is invisible at both ends of the sweep.
    Node& shine = kit::Picture(face, "shine", {0, 6}, {60, kSize.y - 30})->GetNode();
    lock.CurAnimator = &root.Add<Animator>().AddState(
        "show",
        Clip()
            .Key(shine, Property::X, {{0, -44}, {0.6f, 44}})
            .Key(shine, Property::Alpha, {{0, 0}, {0.2f, 0.9f}, {0.4f, 0.9f}, {0.6f, 0}})
            .Key(body, Property::Scale, {{0, 1}, {0.25f, 1.14f}, {0.5f, 1}, {0.7f, 1.06f}, {0.9f, 1}}));
}

// Returns the pill for the entrance clip. Its right edge is 30 from the screen's safe edge: 128
// less half of 196.
Node& AddCounter(UIRoomPanel& panel, Node& parent) {
    Node& pill = Pinned(kit::Picture(parent, "bar_track", {-128, -100}, {196, 80}), Anchor::TopRight);
    panel.FragmentLabel = kit::Caption(pill, "0", kit::kOnDark, {26, 0}, {110, 66});
    panel.FragmentLabel->Wrap = false;
    panel.FragmentLabel->GetNode().Name = "Fragments";
    panel.FragmentStartTran = &kit::Picture(pill, "fragment", {-76, 2}, {100, 100})->GetNode();
    return pill;
}

Node& AddProgress(UIRoomPanel& panel, Node& parent) {
    constexpr Vec2 kSize{520, 64};
    panel.ProgressGroup = kit::Group(parent, "Progress");
    panel.UnlockSlider = kit::Bar(panel.ProgressGroup->GetNode(), Face::Green, {-20, -226}, kSize);
    Node& track = Pinned(panel.UnlockSlider, Anchor::Top);
    // Anchored to the right end of the fill, so the glow follows the tip as the bar grows, with no
    // code to move it.
    Node& head = panel.UnlockSlider->Fill->AddChild("Head", {-20, 0}).SetAnchor(Anchor::Right);
    panel.JindutiaoTouFx = kit::Effect(head, "Glow", {kit::Twinkles(kWhite, {70, 36}, 6)});
    panel.UnlockLabel = kit::Caption(track, {}, kit::kOnDark.Sized(40), kit::kCentre, {240, 58});
    panel.JindutiaoManFx = kit::Effect(track, "Full", {kit::Twinkles(kit::kGold, kSize, 20)});
    // A copy, so it outlasts the list it is picked from.
    const Sprite box = kit::BoxPictures(false)[static_cast<std::size_t>(BoxKind::Room)];
    // Centred 10 beyond the right end of the bar, as the goal that the fill runs towards.
    panel.BoxTran = &kit::Picture(track, box, {kSize.x / 2 + 10, 10}, {150, 132})->GetNode();
    panel.TitleId = kit::PraiseTexts();
    return track;
}

// The ready button and the cool-down plate share one place and one size, each in its own group.
// The entrance pops in the common node, so it works whichever of the two is showing.
Node& AddVideoButton(UIRoomPanel& panel, Node& parent) {
    constexpr Vec2 kSize{320, 140};
    Node& place = parent.AddChild("VideoPlace", {200, 120}, kSize).SetAnchor(Anchor::BottomLeft);
    panel.VideoBtnShowGroup = kit::Group(place, "Ready");
    panel.VideoBtn =
        kit::BlankButton(panel.VideoBtnShowGroup->GetNode(), "Video", Face::Amber, kit::kCentre, kSize);
    Node& face = *panel.VideoBtn->Face;
    kit::Picture(face, "icon_video", {-92, 6}, {76, 76});
    kit::Caption(face, "+1", {58, kWhite, kit::EdgeOf(Face::Amber)}, {-2, 6}, {96, 84});
    kit::Picture(face, "fragment", {88, 6}, {84, 84});

    panel.VideoBtnTimeGroup = kit::Group(place, "CoolDown");
    Node& wait =
        kit::Picture(panel.VideoBtnTimeGroup->GetNode(), kit::Art("button", Face::Grey), kit::kCentre, kSize)
            ->GetNode();
    kit::Picture(wait, "icon_clock", {-96, 6}, {68, 68});
    panel.VideoTimeLabel = kit::Caption(wait, {}, {54, kWhite, kit::EdgeOf(Face::Grey)}, {42, 6}, {190, 84});
    return place;
}

}  // namespace

// Goes into the scene and not on the canvas: the room is seen through its own camera, and the
// screen over it is built separately.
void BuildRoomStage(Node& scene) {
    Node& stage = scene.AddChild("RoomStage");
    auto& manager = stage.Add<ZoomSceneManager>();
    manager.RoomRoot = &stage.AddChild("RoomRoot");
    manager.ShowCurve = kit::PopCurve();
    // Stores the pointer in the manager and keeps a reference for the settings below. The room
    // root has to exist by now, since it becomes the camera's subject.
    Camera& camera = *(manager.ZoomCamera = &stage.AddChild("ZoomCamera").Add<Camera>());
    camera.Subject = manager.RoomRoot;
    camera.Depth = -1;
    // The same constant that the manager uses as its default, so the first view is the unzoomed
    // one.
    camera.OrthographicSize = ZoomSceneManager::DefaultSize;
    camera.Background = kit::kNight;
}

UIRoomPanel* BuildRoomScreen(Node& canvas) {
    auto& panel = kit::Screen<UIRoomPanel>(canvas, "RoomPanel", Layer::Room);
    Node& root = panel.GetNode();
    // Until the opener has gone, its buttons lie behind.
    kit::Shade(root, kClear);
    // Directly under the root and not in the safe area, so the locks can be placed over the whole
    // room.
    panel.LockGroup = kit::Group(root, "Locks");
    // The entrance fades this inner group, which leaves the outer one to the panel.
    panel.LockButtonRoot = &kit::Group(panel.LockGroup->GetNode(), "Buttons")->GetNode();
    panel.LockButtonTemplate = {"Lock", BuildLockButton};

    Node& safe = kit::SafeArea(root);
    panel.TitleGroup = kit::Group(safe, "Title");
    panel.TitleLabel =
        kit::Words(panel.TitleGroup->GetNode(), 0, kit::kTitle.Sized(64), {-20, -100}, {560, 120});
    panel.CloseGroup = kit::Group(safe, "Leave");
    panel.CloseBtn =
        kit::IconButton(panel.CloseGroup->GetNode(), "Close", Face::Plum, "icon_back", {100, -100});
    panel.BottomGroup = kit::Group(safe, "Bottom");
    panel.MapBtn =
        kit::IconButton(panel.BottomGroup->GetNode(), "Map", Face::Blue, "icon_map", {-120, 120}, {160, 140});

    // Gathers the entrance while the tree is being built, so the lines below set both the order of
    // nodes and the timing. Pieces start between 0.6 and 1.2, as the curtain clears and after it,
    // and the locks fade in last, from 1.3 to 1.7.
    Clip entrance;
    kit::PopIn(entrance, Pinned(panel.TitleLabel, Anchor::Top), 0.6f);
    kit::PopIn(entrance, Pinned(panel.CloseBtn, Anchor::TopLeft), 0.8f);
    // The helper builds the bar and returns its track, which is popped in at once. The box and the
    // labels are its children and come along.
    kit::PopIn(entrance, AddProgress(panel, safe), 0.9f);
    kit::PopIn(entrance, AddVideoButton(panel, panel.BottomGroup->GetNode()), 1.1f);
    kit::PopIn(entrance, Pinned(panel.MapBtn, Anchor::BottomRight), 1.2f);
    entrance.Key(*panel.LockButtonRoot, Property::Alpha, {{1.3f, 0}, {1.7f, 1}});
    // Added after the other controls, so it dims them.
    panel.AnimaMaskGroup = kit::Shade(root, kit::kShade.WithAlpha(0.6f));
    // Has a safe area of its own, made after the mask, so that the fragment count stays bright
    // above it.
    kit::PopIn(entrance, AddCounter(panel, kit::SafeArea(root)), 0.8f);

    // It falls over the opener, and rises on the room.
    Node& curtain = kit::Fill(root, "Curtain");
    curtain.Add<ColorFill>(kit::kNight);
    // Closes by 0.17, stays shut until 0.3 and has cleared by 0.9. The fill itself is solid, so
    // only this track opens the view.
    entrance.Key(curtain, Property::Alpha, {{0, 0}, {0.17f, 1}, {0.3f, 1}, {0.9f, 0}});
    // The state is added once the curtain's keys, the last ones, are in the clip.
    panel.CurAnimator = &root.Add<Animator>().AddState("showFromLoading", entrance);
    return &panel;
}

UIRoomTipPanel* BuildRoomTips(Node& canvas) {
    constexpr Vec2 kSize{1000, 340};
    auto& tips = kit::Screen<UIRoomTipPanel>(canvas, "RoomTipPanel", Layer::Dialog);
    tips.MaskImage = kit::Group(tips.GetNode(), "Mask");
    // Lies under the mask's group and before the message box, so the box and its skip button come
    // above it.
    tips.NextBtn = kit::TapAnywhere(tips.MaskImage->GetNode(), "Next");

    // Its centre is 220 above the bottom edge, and half its height is 170, which leaves 50 below.
    Node& box = Pinned(kit::Picture(tips.GetNode(), "dialog_frame", {0, 220}, kSize), Anchor::Bottom);
    tips.MsgTran = &box;
    tips.MsgGroup = &box.Add<CanvasGroup>();
    Node& sheet = kit::Picture(box, "dialog_sheet")->GetNode().Stretch({20, 20, 20, 32});
    Label* message = kit::Caption(sheet, {}, kit::kOnSheet.Sized(48), {-14, 0}, {840, 244});
    message->Alignment = Anchor::Left;
    // Sits on the label's own node, whose text it reveals. The label starts without any.
    tips.MsgEffect = &message->GetNode().Add<TypewriterEffect>();
    tips.MsgEffect->LetterPause = 0.01f;

    // The skip button and the arrow share this group and so appear and vanish together.
    tips.ContinueGroup = kit::Group(box, "Continue");
    Node& hints = tips.ContinueGroup->GetNode();
    // At y 236 and 120 high, it ends 6 above the top of the box. Its right side, 495, stays just
    // within the box's 500.
    tips.SkipBtn =
        kit::Button(hints, "Skip", Face::Plum, Text::RoomTipSkip, {335, kSize.y / 2 + 66}, {320, 120});
    Node& arrow = kit::Shape(hints, "icon_play", Color::Hex(0xFF9F1C), {436, -96}, {52, 52})->GetNode();
    // The loop replaces the arrow's built x of 436 with a swing from 428 to 442 and back, ending
    // where it starts. No panel field holds the animator, so it relies on its default state.
    hints.Add<Animator>()
        .AddLoop("Beckon", Clip().Key(arrow, Property::X, {{0, 428}, {0.4f, 442}, {0.8f, 428}}))
        .DefaultState = "Beckon";
    return &tips;
}

}  // namespace quintrel
