/*
 * Builds the reward-box screen as one tree of nodes and gives its UIRewardPanel pointers to the
 * parts, with the times and curves for moving them. The panel is the only state that the helpers
 * share: each fills its own fields, except the one for contents, which returns a set for the
 * caller to store. An ordinary box and a room box are built side by side, followed by three sets
 * of contents, the title, the multiplier gauge and the buttons. The order of the calls is also the
 * order of the nodes, from the mask at the back to the coins at the end.
 */
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/Rewards/RewardScreens.h"
#include "UI/UIRewardPanel.h"

namespace quintrel {
namespace {

/// What the picture "multiplier_gauge" shows, from left to right.
struct Range {
    int Multiplier;
    Face Colour;
};
// The order must match the picture, because the gauge loop gives the first entry the leftmost 14
// degrees. Changing a number here changes the caption and the value the slider holds, but not the
// picture.
constexpr std::array<Range, 5> kRanges{
    {{2, Face::Blue}, {3, Face::Green}, {4, Face::Amber}, {3, Face::Green}, {2, Face::Blue}}};
// In degrees. Five ranges of 14 make an arc of 70.
constexpr float kRangeAngle = 14;
constexpr float kGaugeRadius = 556;
// The centre of the arc, far below the picture's own centre. The middle caption, 556 above it,
// lands at y 50 in the picture.
constexpr Vec2 kGaugeHub{0, -506};

// Hands both effects back through its reference parameters. They have the same type, so swapping
// the arguments would still compile: the burst comes first, the lasting light second.
void AddBoxLight(Node& box, ParticleSystem*& onOpening, ParticleSystem*& whileOpen) {
    ParticleSettings rising = kit::Twinkles(kit::kGold, {320, 80}, 12);
    rising.Speed = {80, 220};
    whileOpen = kit::Effect(box, "Rising", {rising}, {0, 60});
    onOpening = kit::Effect(box, "Opening", kit::Burst(kit::kGold, 420), {0, 40});
}

// The closed and the open picture lie on the same spot, each with its own group, so the panel can
// exchange them without touching the box node that it moves.
void AddBox(UIRewardPanel& panel) {
    panel.NormalBoxGroup = kit::Group(panel.GetNode(), "NormalBox");
    Node& box = panel.NormalBoxGroup->GetNode().AddChild("Box");
    panel.BoxTran = &box;
    panel.BoxFx = kit::Effect(box, "Light", {kit::Twinkles(kit::kGold, {700, 520}, 6)});
    // Placed under the light's node rather than the box, so it is shown and hidden along with the
    // twinkles.
    kit::Halo(panel.BoxFx->GetNode(), kit::kCentre, 1150);
    panel.CloseBoxImg = kit::Pictures(box, kit::BoxPictures(false));
    panel.OpenBoxImg = kit::Pictures(box, kit::BoxPictures(true));
    panel.BoxCloseGroup = &panel.CloseBoxImg->GetNode().SetScale(kFullBoxScale).Add<CanvasGroup>();
    panel.BoxOpenGroup = &panel.OpenBoxImg->GetNode().SetScale(kFullBoxScale).Add<CanvasGroup>();
    AddBoxLight(box, panel.BoxOpenFx, panel.BoxLoopFx);

    // Stretched in the air, and squashed on landing just before the lid opens.
    panel.MoveTime = 0.8f;
    // Read together with the curve below: at 0.35 the box is 0.6 wide and 1.15 high, at 0.68 it is
    // 1.3 wide and 0.68 high. Both start from 0 and end at 1, its true size.
    panel.JumpXCurve = Curve::Smooth({{0, 0}, {0.35f, 0.6f}, {0.68f, 1.3f}, {0.85f, 0.9f}, {1, 1}});
    panel.JumpYCurve = Curve::Smooth({{0, 0}, {0.35f, 1.15f}, {0.68f, 0.68f}, {0.85f, 1.15f}, {1, 1}});
    // Draws back to -0.35 before setting off, and arrives at 0.62, shortly before the flattest
    // moment at 0.68.
    panel.JumpMoveCurve = Curve::Smooth({{0, 0}, {0.22f, -0.35f}, {0.62f, 1}, {1, 1}});
}

void AddRoomBox(UIRewardPanel& panel) {
    // Taken from the panel, so that the lid opens in the clip at the very time the panel counts
    // on.
    constexpr float kOpen = UIRewardPanel::kRoomBoxOpenTime;
    panel.RoomBoxGroup = kit::Group(panel.GetNode(), "RoomBox");
    Node& box = panel.RoomBoxGroup->GetNode().AddChild("Box");
    panel.RoomBoxTran = &box;
    Node& halo = kit::Halo(box, kit::kCentre, 1150);
    // Only this node is squashed and shaken. The halo and the effects hang on the box and keep
    // their shape.
    Node& body = box.AddChild("Body");
    Node& closed = kit::Picture(body, "box_4")->GetNode().SetScale(kFullBoxScale);
    Node& open = kit::Picture(body, "box_4_open")->GetNode().SetScale(kFullBoxScale);
    AddBoxLight(box, panel.RoomBoxOpenFx, panel.RoomBoxLoopFx);

    Clip move;
    // The body has grown to full size by 0.75, rattles between 0.8 and 1.48, then squashes to 1.14
    // by 0.82 and settles at 2. The two pictures change places within 0.01, so that there is no
    // visible moment with both or neither. The clip is also what hides the open picture at first.
    kit::PopIn(move, halo, 0.45f)
        .Key(body, Property::ScaleX,
             {{0, 0.3f}, {0.6f, 1.1f}, {0.75f, 1}, {1.45f, 1}, {1.65f, 1.14f}, {1.8f, 0.95f}, {2, 1}})
        .Key(body, Property::ScaleY,
             {{0, 0.3f},
              {0.45f, 1.05f},
              {0.6f, 0.88f},
              {0.75f, 1},
              {1.45f, 1},
              {1.65f, 0.82f},
              {1.8f, 1.1f},
              {2, 1}})
        .Key(body, Property::Rotation,
             {{0.8f, 0}, {0.9f, 5}, {1.02f, -6}, {1.14f, 7}, {1.26f, -7}, {1.38f, 5}, {1.48f, 0}})
        .Key(closed, Property::Active, {{kOpen - 0.01f, 1}, {kOpen, 0}})
        .Key(open, Property::Active, {{kOpen - 0.01f, 0}, {kOpen, 1}});
    panel.RoomBoxAnimator = &box.Add<Animator>().AddState("Move", move);
    panel.RoomJumpXCurve = Easing::OutSine;
    panel.RoomJumpYCurve = Easing::InBack;
}

/// Each picture has its amount beside it.
UIRewardPanel::Contents AddContents(Node& screen, std::string name,
                                    const std::vector<std::string_view>& pictures) {
    Node& root = screen.AddChild(std::move(name));
    UIRewardPanel::Contents contents{&root.Add<CanvasGroup>()};
    // A lone item sits 15 further right than paired ones, at -105. The amount is placed relative
    // to the picture and so moves with it.
    const Vec2 iconPlace{pictures.size() == 1 ? -105 : -120, 0};
    for (const std::string_view picture : pictures) {
        Node& item = root.AddChild("Item");
        Node& light = kit::Halo(item, iconPlace, 420);
        kit::Picture(item, picture, iconPlace, {220, 200})->PreserveAspect = true;
        Label* amount = kit::Caption(item, {}, kit::kOnDark.Sized(88).Filled(kit::kGold),
                                     iconPlace + Vec2{228, -10}, {220, 130});
        // The text starts at the left edge of its area, 8 from the picture, however many digits it
        // has.
        amount->Alignment = Anchor::Left;
        amount->Wrap = false;
        // The last pointer is the halo, which the screen builder later reads as Bg for the start
        // of the coins.
        contents.Items.push_back(
            {&item, amount,
             kit::Effect(item, "Twinkles", {kit::Twinkles(kit::kGold, {220, 200}, 5)}, iconPlace), &light});
    }
    return contents;
}

void AddMultiplier(UIRewardPanel& panel) {
    Node& gauge = kit::Picture(panel.GetNode(), "multiplier_gauge", {0, -225})->GetNode();
    panel.SliderGroup = &gauge.Add<CanvasGroup>();
    Clip appear;
    panel.SliderAnimator = &gauge.Add<Animator>().AddState("Appear", kit::PopIn(appear, gauge));

    auto& slider = gauge.Add<RadioSlider>();
    panel.RadioSlider = &slider;
    // The left end of the arc, 35 degrees from the middle. Positive angles turn to the left.
    float edge = kRangeAngle * Count(kRanges) / 2;
    // Stopping 2 degrees short of each end, at 33 and -33, keeps the pointer inside the outer
    // ranges.
    slider.StartValue = edge - 2;
    slider.EndValue = -slider.StartValue;
    slider.MoveTime = 1.8f;
    // One run goes across and back, so it ends where it began and can repeat without a jump.
    slider.MoveCurve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});

    ParticleSettings lit = kit::Flash("glow", kWhite.WithAlpha(0.55f), 240, 0.15f);
    // A single key keeps the flash at one size for its whole life.
    lit.SizeOverLifetime = Curve::Linear({{0, 1}});
    for (const Range& range : kRanges) {
        Node& spoke = gauge.AddChild("Range", kGaugeHub);
        // Here the edge is still the range's left one, and after the next line it is the right
        // one. The first range runs from 35 to 21 with its spoke at 28; the last ends at -35. The
        // slider's list therefore holds falling right-hand edges: 21, 7, -7, -21, -35. It must
        // stay in step with the values and the two particle lists.
        spoke.Rotation = edge - kRangeAngle / 2;
        edge -= kRangeAngle;
        slider.SliderRangeList.push_back(edge);
        slider.SliderValueList.push_back(range.Multiplier);
        const Vec2 place{0, kGaugeRadius};
        slider.SelectNewParticleList.push_back(kit::AsFx(kit::Effect(spoke, "Lit", {lit}, place)));
        kit::Caption(spoke, fmt::format("x{}", range.Multiplier), {58, kWhite, kit::EdgeOf(range.Colour)},
                     place, {120, 90});
        slider.SelectParticleList.push_back(
            kit::AsFx(kit::Effect(spoke, "Chosen", kit::Burst(kit::kGold, 150), place)));
    }
    // Pivots on the same hub as the spokes, so the pointer and the ranges share one measure of
    // angle.
    slider.BaseHandler = &gauge.AddChild("Pointer", kGaugeHub);
    kit::Picture(*slider.BaseHandler, "multiplier_pointer", {0, kGaugeRadius - 84});
}

void AddButtons(UIRewardPanel& panel) {
    panel.ButtonTran = &panel.GetNode().AddChild("Buttons");
    // The endless pulse scales this node and leaves the button's own scale free for its entrance.
    // The claim button hangs outside and does not pulse.
    Node& pulse = panel.ButtonTran->AddChild("Pulse", {0, -10});
    panel.ButtonAnima = &pulse.Add<Animator>().AddLoop(
        "ButtonAnima", Clip().Key(pulse, Property::Scale, {{0, 1}, {0.55f, 1.05f}, {1.1f, 1}}));

    panel.VideoBtn = kit::BlankButton(pulse, "Video", Face::Amber, kit::kCentre, {560, 170});
    Node& face = *panel.VideoBtn->Face;
    const TextStyle style{68, kWhite, kit::EdgeOf(Face::Amber)};
    kit::Picture(face, "icon_video", {-185, 5});
    kit::Words(face, Text::ClaimWithVideo, style, {0, 5}, {250, 130});
    panel.VideoLabel = kit::Caption(face, {}, style.Sized(80), {188, 5}, {130, 120});
    panel.VideoBtnDelayTime = 0.7f;
    panel.VideoBtnTime = 0.35f;
    panel.VideoBtnCurve = Easing::OutBack;

    panel.ClaimBtn =
        kit::Button(*panel.ButtonTran, "Claim", Face::Green, Text::ClaimReward, {0, -182}, {400, 124});
    panel.ClaimGroup = &panel.ClaimBtn->GetNode().Add<CanvasGroup>();
    // Later than the video button's delay and growth together, 0.7 + 0.35 = 1.05.
    panel.ClaimBtnScaleDelayTime = 1.2f;
    panel.ClaimBtnFadeTime = 0.3f;
}

}  // namespace

UIRewardPanel* BuildRewardBoxScreen(Node& canvas) {
    auto& panel = kit::Screen<UIRewardPanel>(canvas, "RewardPanel", Layer::Reward);
    Node& root = panel.GetNode();
    // Starts fully clear. The panel keeps the fill itself, and so can change its colour.
    panel.MaskImg = kit::Shade(root, kClear)->GetNode().Get<ColorFill>();
    AddBox(panel);
    AddRoomBox(panel);

    panel.CoinReward = AddContents(root, "CoinReward", {"coin_pile"});
    panel.PropReward = AddContents(root, "PropReward", {"prop_undo", "prop_tube"});
    panel.RoomReward = AddContents(root, "RoomReward", {"coin_pile", "prop_tube"});
    // Both coin starts use the first item, so "coin_pile" must stay first in these two lists.
    panel.CoinStart = panel.CoinReward.Items[0].Bg;
    panel.RoomCoinStart = panel.RoomReward.Items[0].Bg;
    // The pointer must be swinging before the video button appears.
    panel.RewardDelayTime = 0.1f;
    panel.RewardMoveTime = 0.5f;
    panel.RewardMoveCurve = Easing::OutBack;

    panel.TitleLabel = kit::Banner(root, 0, kPraiseBannerPlace);
    AddMultiplier(panel);
    AddButtons(panel);
    panel.Coins = kit::Coins(kit::SafeArea(root));
    return &panel;
}

}  // namespace quintrel
