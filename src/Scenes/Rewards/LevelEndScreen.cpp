/*
 * Builds the screen at the end of a level in its two layouts. A column holds the box with its coin
 * bar, the stars and the skin bars; the title banner lies over it, and the buttons stand below.
 * The parts that pop in leave their animators in SliderAnimatorList in the order of the calls, so
 * a change of that order changes the list. AddBox must come first among them, because it assigns
 * the list while the others append to it.
 */
#include "Engine/Ui/Layout.h"
#include "GameFlow/SkinManager.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/Rewards/RewardScreens.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {
namespace {

constexpr float kRowWidth = 860;
// Box and stars use the same size, so the column keeps its measure when one is shown in place of
// the other.
constexpr Vec2 kBoxSectionSize{kRowWidth, 440};
constexpr Color kCard = Color::Hex(0x2A1F6E);
constexpr Color kIceGlow = Color::Hex(0x9FDCFF);

// Sets no default state, unlike the light of the box and the stars. The pop waits until someone
// plays it.
Animator* AddAppear(Node& node) {
    Clip appear;
    return &node.Add<Animator>().AddState("Appear", kit::PopIn(appear, node));
}

/// The plum plate under a row, which keeps the board from showing through it.
Node& AddCard(Node& parent, Vec2 size) {
    Node& rim = kit::Shape(parent, "panel", Color::Hex(0x5747CF), kit::kCentre, size)->GetNode();
    // 10 less each way leaves a rim of 5 all round. The inner plate is a child of the rim, so
    // whatever a caller adds to the answered node is drawn over both.
    kit::Shape(rim, "panel", kCard, kit::kCentre, size - Vec2{10})->BorderScale = 0.88f;
    return rim;
}

void AddTitle(UIFinishPanel& panel, Node& content) {
    Node& root = content.AddChild("Title", kPraiseBannerPlace);
    auto& skeleton = root.AddChild("Banner").Add<Skeleton>();
    Node& ribbonBone = skeleton.AddBone("ribbon");
    Node& ribbon = skeleton.AddSlot("ribbon", ribbonBone, kit::Art("title_banner")).GetNode();
    // A child of the ribbon's bone, so the words ride along with the ribbon and add their own
    // motion to it.
    Node& textBone =
        skeleton.AddBone(NewTitleAnima::kTextPart,
                         kit::kBannerWordsPlace - Vec2{0, NewTitleAnima::kTextAboveBone}, &ribbonBone);
    // This slot gets no picture. The words are drawn by the separate TitleText below, and the slot
    // carries the movement and the fade for them under the name kTextPart.
    Image& textSlot = skeleton.AddSlot(NewTitleAnima::kTextPart, textBone);
    textSlot.Tint.a = 0;
    // The ribbon rises from 260 below, passes its place by 24 at 0.3 seconds and settles at 0.55.
    // The words start 0.15 later, swell to 1.18 at 0.4 and settle at 0.62, so they land just after
    // the ribbon.
    skeleton.AddAnimation(
        NewTitleAnima::kShowAnimation,
        Clip()
            .Key(ribbonBone, Property::Y, {{0, -260}, {0.3f, 24}, {0.55f, 0}})
            .Key(ribbonBone, Property::ScaleX, {{0, 0.1f}, {0.28f, 1.08f}, {0.45f, 0.98f}, {0.6f, 1}})
            .Key(ribbonBone, Property::ScaleY, {{0, 0.5f}, {0.2f, 1.12f}, {0.4f, 0.96f}, {0.6f, 1}})
            .Key(ribbon, Property::Alpha, {{0, 0}, {0.1f, 1}})
            .Key(textBone, Property::Scale, {{0.15f, 0.3f}, {0.4f, 1.18f}, {0.62f, 1}})
            .Key(textBone, Property::Rotation, {{0.15f, 8}, {0.4f, -3}, {0.62f, 0}})
            .Key(textSlot.GetNode(), Property::Alpha, {{0.15f, 0}, {0.3f, 1}}));

    panel.TitleId = kit::PraiseTexts();
    panel.TitleText = kit::Words(root, 0, kit::kOnBanner, kit::kBannerWordsPlace, kit::kBannerWordsSize);
    panel.TitleAnima = &root.Add<NewTitleAnima>();
    panel.TitleAnima->TitleAnimaSkeleton = &skeleton;
    // Takes the text component out of TitleText, which therefore has to be made first.
    panel.TitleAnima->TitleText = &panel.TitleText->CurText();
}

void AddBox(UIFinishPanel& panel, Node& column) {
    constexpr Vec2 kBoxPlace{0, 60}, kBarSize{560, 72};
    Node& section = column.AddChild("BoxSection", kit::kCentre, kBoxSectionSize);
    // The groups are nested: this one fades the whole section, while BoxImgGroup and
    // BoxSliderGroup below fade the box and the bar alone.
    panel.CoinGroup = &section.Add<CanvasGroup>();

    Node& light = section.AddChild("Light", kBoxPlace);
    panel.BoxFx = kit::MakeEffect(light, {kit::Twinkles(kit::kGold, {460, 340}, 7)});
    Node& halo = kit::Halo(light, kit::kCentre, 760);
    // Made after the twinkles, so it has to be moved behind them.
    halo.SetAsFirstSibling();
    Clip swell;
    panel.BoxFxAnimator = &light.Add<Animator>().AddState("Swell", kit::PopIn(swell, halo));
    panel.BoxFxAnimator->DefaultState = "Swell";

    Node& box = section.AddChild("Box", kBoxPlace);
    panel.BoxImgGroup = &box.Add<CanvasGroup>();
    // The outer node is scaled by the pop of its animator and this inner one by the panel. With a
    // single node the two would overwrite each other.
    panel.BoxTran = &box.AddChild("Small");
    // The picture's own scale undoes the squash of BoxScale. Suppose BoxScale were (0.8, 0.6) and
    // kFullBoxScale 1: the picture gets (1, 1.33), and under the squashed parent it shows at 0.8
    // both ways. Neither part of BoxScale may be zero.
    panel.BoxImg = kit::Pictures(*panel.BoxTran, kit::BoxPictures(false));
    // The small scale is a squashed one, from which the box springs when it is full. Here it stands upright.
    panel.BoxImg->GetNode().Scale = kFullBoxScale * panel.BoxScale.x / panel.BoxScale;

    panel.CoinSlider = kit::Bar(section, Face::Amber, {0, -145}, kBarSize);
    Node& bar = panel.CoinSlider->GetNode();
    panel.BoxSliderGroup = &bar.Add<CanvasGroup>();
    panel.CoinSliderImg = &panel.CoinSlider->Fill->Add<ChangeImage>();
    // Index 0 is the amber fill and index 1 the green one.
    panel.CoinSliderImg->ChangeList = {kit::Art("bar_fill", Face::Amber), kit::Art("bar_fill", Face::Green)};
    panel.CoinSliderLabel = kit::Caption(bar, {}, kit::kOnDark.Sized(44), kit::kCentre, kBarSize);
    ParticleSettings sparks = kit::Sparks(kit::kGold, 30, 130);
    sparks.Box = kBarSize;
    panel.CoinJinduFx = kit::Effect(bar, "Full", {sparks});
    // Assigns the list, so anything pushed earlier would be lost. The bar takes index 0 and the
    // box index 1, and the skin bars follow from index 2.
    panel.SliderAnimatorList = {AddAppear(bar), AddAppear(box)};
}

void AddStars(UIFinishPanel& panel, Node& column) {
    // Switched off at first. The section has the size of the box's section, whose room it can
    // take.
    Node& stars = column.AddChild("Stars", kit::kCentre, kBoxSectionSize).SetActive(false);
    Clip appear;
    kit::PopIn(appear, kit::Halo(stars, kit::kCentre, 760), 0.3f);
    // The middle star comes last so that it is drawn over its smaller neighbours.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        Node& star = kit::Picture(stars, "star_on", {205 * side, side == 0 ? 30 : -25},
                                  Vec2{side == 0 ? 250.0f : 180.0f})
                         ->GetNode();
        star.Rotation = -16 * side;
        // The times follow the place and not the order of creation: left at 0.33, middle at 0.45,
        // right at 0.57. The stars pop from left to right, after the halo at 0.3.
        kit::PopIn(appear, star, 0.45f + 0.12f * side);
    }
    stars.Add<Animator>().AddState("Appear", appear).DefaultState = "Appear";
    panel.Stars = &stars;
}

/// Sparks along as much of the bar as is filled.
CustomJinDuTiaoFx* AddBarGlow(Node& track) {
    // The box starts with no width, since the length component below sets it as the bar fills.
    ParticleSettings sparks = kit::Twinkles(kIceGlow, {0, 40}, 9);
    sparks.Size = {18, 36};
    Node& node = kit::Effect(track, "Glow", {sparks}, {20 - track.Size().x / 2, 0})->GetNode();
    auto& length = node.Add<JinDuTiaoShapeLengthFx>();
    // Keeps 20 clear at each end of the track. On the 730 wide bar the glow starts at 20 - 365 =
    // -345 and grows to at most 690. The track must have its final size when this runs.
    length.MaxValue = track.Size().x - 40;
    auto& glow = node.Add<CustomJinDuTiaoFx>();
    glow.JinDuTiaoFxList = {&length};
    return &glow;
}

Node& AddSkinPrize(SkinProgressBar& bar, Node& row, Vec2 position) {
    Node& prize = kit::Shape(row, "circle", kit::kGold, position, Vec2{184})->GetNode();
    kit::Shape(prize, "circle", Color::Hex(0x7C6FE8), kit::kCentre, Vec2{168});
    // Skin and Balls lie on the same spot in groups of their own, so the disc can show either kind
    // of prize.
    bar.SkinGroup = kit::Group(prize, "Skin");
    bar.SliderImage = &bar.SkinGroup->GetNode().AddChild("Preview").SetScale(0.47f).Add<Image>();
    bar.BallGroup = kit::Group(prize, "Balls");
    for (const Vec2 place : {Vec2{0, 38}, Vec2{-35, -22}, Vec2{35, -22}}) {
        bar.BallImageList.push_back(
            &bar.BallGroup->GetNode().AddChild("Ball", place).SetScale(0.6f).Add<Image>());
    }
    bar.JinduFx = kit::Effect(prize, "Reached", kit::Burst(kit::kGold, 190));
    return prize;
}

SkinProgressBar* AddSkinBar(Node& column) {
    constexpr Vec2 kBarSize{730, 60};
    Node& row = column.AddChild("SkinBar", kit::kCentre, {kRowWidth, 196});
    auto& bar = row.Add<SkinProgressBar>();
    bar.Group = &row.Add<CanvasGroup>();
    // The plate reaches from -430, the left edge of the row, to 360. The prize disc at 330 begins
    // at 238 and so overlaps the plate's right end.
    Node& card = AddCard(row, {790, 164}).At({-35, 0});
    bar.SliderTitle = kit::Words(card, Text::SkinAtLevel, TextStyle{40, kit::kLilac}, {-62, 38}, {590, 58});
    bar.SliderTitle->CurParams = {0};
    bar.Bar = kit::Bar(card, Face::Blue, {0, -30}, kBarSize);
    bar.Fx = AddBarGlow(bar.Bar->GetNode());
    bar.SliderLabel = kit::Caption(bar.Bar->GetNode(), {}, kit::kOnDark.Sized(38), {-62, 0}, {400, 56});
    Node& prize = AddSkinPrize(bar, row, {330, 0});

    Clip appear;
    // Both pops go into one clip, the prize 0.08 seconds behind the row that carries it.
    kit::PopIn(kit::PopIn(appear, row), prize, 0.08f);
    const Clip jump = Clip()
                          .Key(prize, Property::Scale, {{0, 1}, {0.18f, 1.3f}, {0.36f, 0.95f}, {0.5f, 1}})
                          .Key(prize, Property::Y, {{0, 0}, {0.18f, 44}, {0.36f, 0}});
    // Appear works on a copy of the clip and also keys the prize's height at 0, so that a jump
    // broken off halfway does not leave it hanging in the air. AppearNew leaves the height alone.
    bar.BarAnimator = &row.Add<Animator>()
                           .AddState("Appear", Clip(appear).Key(prize, Property::Y, {{0, 0}}))
                           .AddState("AppearNew", appear)
                           .AddState("IconJump", jump);
    return &bar;
}

/// The fragments won, on a button that doubles them for a video.
Node& AddFragmentRow(UIFinishPanel& panel, Node& content) {
    Node& row = content.AddChild("Fragments", {0, -385});
    Node& card = AddCard(row, {kRowWidth, 164});
    panel.VideoFragmentTran = &card.AddChild("Fragment", {-340, 0});
    Node& piece = kit::Picture(*panel.VideoFragmentTran, "fragment")->GetNode();
    // The swing ends at the angle it starts from, -5, so the loop shows no jerk.
    panel.FragmentAnimator = &piece.Add<Animator>().AddLoop(
        "Idle", Clip().Key(piece, Property::Rotation, {{0, -5}, {1.2f, 5}, {2.4f, -5}}));
    panel.FragmentCurve = kit::ThereAndBackCurve();
    panel.SkinFragmentFx =
        kit::Effect(*panel.VideoFragmentTran, "Twinkles", {kit::Twinkles(kIceGlow, {130, 130}, 4)});
    kit::Words(card, Text::FragmentsWon, kit::kOnDark.Sized(44), {-110, 0}, {300, 130});

    panel.VideoBtn = kit::BlankButton(card, "FragmentVideo", Face::Blue, {235, -2}, {340, 124});
    Node& face = *panel.VideoBtn->Face;
    const TextStyle style{64, kWhite, kit::EdgeOf(Face::Blue)};
    panel.VideoFragmentLabelTran = &face.AddChild("Amount");
    panel.VideoFragmentText = kit::Caption(*panel.VideoFragmentLabelTran, {}, style, {0, 5}, {130, 90});
    // The icon has its own group beside the amount, so it can be hidden while the number stays.
    panel.VideoIconGroup = kit::Group(face, "VideoIcon");
    kit::Picture(panel.VideoIconGroup->GetNode(), "icon_video", {66, 5}, Vec2{84});
    return row;
}

void AddButtons(UIFinishPanel& panel, Node& content, LevelEndLayout layout) {
    panel.ButtonTran = &content.AddChild("Buttons", {0, -605});
    // Set in both layouts. In the plain one this node stays empty, as the next button hangs from
    // the content itself, and Rooms and the fragment fields are not assigned. Code that uses those
    // must know which layout it has.
    panel.ButtonGroup = &panel.ButtonTran->Add<CanvasGroup>();
    panel.ButtonScaleCurve = Easing::OutBack;
    if (layout == LevelEndLayout::Plain) {
        // Where the other layout has its row, over the count badges of the board's props.
        panel.NextBtn = kit::Button(content, "Next", Face::Green, Text::NextLevel, {0, -605}, {540, 180});
        panel.SliderAnimatorList.push_back(AddAppear(panel.NextBtn->GetNode()));
        return;
    }
    // The fragments go into the list before the buttons, so they come first for whoever plays it
    // in order.
    panel.SliderAnimatorList.push_back(AddAppear(AddFragmentRow(panel, content)));
    Node& row = panel.ButtonTran->AddChild("Row");
    // The two buttons fill the 860 of the row: this one reaches from -430 to 40, the next one from
    // 70 to 430, with 30 between them.
    panel.Rooms = kit::RoomsButton(row, {-195, 0}, {470, 180});
    panel.NextBtn = kit::Button(row, "Next", Face::Green, Text::NextLevel, {250, 0}, {360, 180});
    panel.SliderAnimatorList.push_back(AddAppear(row));
}

void AddCelebration(UIFinishPanel& panel) {
    Node& root = panel.GetNode();
    panel.CaidaiLFx = kit::Ribbons(root, kit::Side::Left, -100);
    panel.CaidaiRFx = kit::Ribbons(root, kit::Side::Right, -100);
    panel.CaidaiTFx = kit::ConfettiShower(root);
    // Placed at the banner's own position, so both burst from behind the title.
    panel.BNewFx = {
        kit::Effect(root, "Flare", kit::Burst(kit::kGold, 380), kPraiseBannerPlace),
        kit::Effect(root, "Twinkles", {kit::Twinkles(kit::kGold, {980, 320}, 5)}, kPraiseBannerPlace)};
    panel.LiHuaFxList = {
        kit::Effect(root, "Firework", kit::Firework(kit::kGold), {-320, 440}),
        kit::Effect(root, "Firework", kit::Firework(Color::Hex(0xFF6FB5), 0.35f), {330, 500}),
        kit::Effect(root, "Firework", kit::Firework(kIceGlow, 0.75f), {-120, 820})};
}

}  // namespace

UIFinishPanel* BuildLevelEndScreen(Node& canvas, LevelEndLayout layout) {
    const bool plain = layout == LevelEndLayout::Plain;
    auto& panel = kit::Screen<UIFinishPanel>(canvas, plain ? "FinishPanel" : "FinishPanelB", Layer::LevelEnd);
    // The skin that the player is nearing shows as it does in the shop.
    panel.Atlases = {SkinManager::kPreviewAtlas};
    // Begins fully transparent. The ColorFill is kept beside the group so that the colour can be
    // changed as well as the fade.
    panel.MaskGroup = kit::Shade(panel.GetNode(), kClear);
    panel.MaskImg = panel.MaskGroup->GetNode().Get<ColorFill>();
    panel.SliderCurve = Easing::InOutSine;
    // Called before the content is made, so ribbons, confetti and fireworks are drawn behind it.
    AddCelebration(panel);

    panel.BoxGroup = kit::Group(panel.GetNode(), "Content");
    Node& content = panel.BoxGroup->GetNode();
    Node& column = content.AddChild("Progress", {0, plain ? 110 : 145}, {kRowWidth, 860});
    column.Add<LinearLayout>(LinearLayout::Direction::Column, 8);
    AddBox(panel, column);
    AddStars(panel, column);
    // The reference to the pointer writes each new bar straight into the panel's own array. A bar
    // takes 196 of the column's height, plus the spacing of 8.
    for (SkinProgressBar*& bar : panel.SkinBars) {
        bar = AddSkinBar(column);
        panel.SliderAnimatorList.push_back(bar->BarAnimator);
    }
    AddTitle(panel, content);
    AddButtons(panel, content, layout);
    return &panel;
}

}  // namespace quintrel
