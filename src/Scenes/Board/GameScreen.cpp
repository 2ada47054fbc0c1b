/*
 * Builds the panel over the board and stores its buttons, labels and groups in UIGamePanel. The
 * top bar and league counter go inside kit::SafeArea, while the props and the tip are anchored to
 * the bottom of the panel itself. Several groups start with an alpha of 0, so they exist but can't
 * be seen until something raises it. The bar and the counter must be built before AddEntrance,
 * whose clips animate their nodes.
 */
#include "Scenes/Board/GameScreen.h"

#include "GameFlow/SkinManager.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel {
namespace {

/// From the top of the screen, and from its sides.
constexpr float kBarY = -112;
// 110 below the bar's centre line.
constexpr float kLeagueY = -222;
constexpr float kCornerX = 92;
/// Above the banner.
constexpr float kPropsY = 264;

// `side` should be Anchor::Left or Anchor::Right: any other value gets the right-hand offset. The
// offset points inwards, +92 from the left edge or -92 from the right.
Button* CornerButton(Node& bar, std::string name, std::string_view icon, Vec2 side) {
    const float x = side == Anchor::Left ? kCornerX : -kCornerX;
    Button* button = kit::IconButton(bar, std::move(name), Face::Plum, icon, {x, 0});
    button->GetNode().SetAnchor(side);
    return button;
}

// The bar is anchored to both top corners, so it spans the full width and its buttons' side
// anchors fall on its ends.
Node& BuildTopBar(UIGamePanel& panel, Node& top) {
    Node& bar = top.AddChild("Bar", {0, kBarY}).SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    panel.LevelLabel = kit::Words(bar, 0, kit::kTitle.Sized(84), kit::kCentre, {700, 120});

    panel.ButtonGroup = kit::Group(bar, "Buttons");
    panel.ButtonGroup->Alpha = 0;
    panel.SettingBtn = CornerButton(panel.ButtonGroup->GetNode(), "Settings", "icon_settings", Anchor::Left);
    panel.StartBtn = CornerButton(panel.ButtonGroup->GetNode(), "Replay", "icon_restart", Anchor::Right);
    // Outside the group: the daily tutorial has neither replay nor undo, so there must be a way out.
    panel.QuitBtn = CornerButton(bar, "Leave", "icon_back", Anchor::Left);
    // Leave stands exactly where Settings does, so it starts switched off.
    panel.QuitBtn->GetNode().SetActive(false);
    panel.SkipBtn = CornerButton(bar, "Skip", "icon_skip", Anchor::Right);
    // CornerButton put it on top of Replay. This moves it 150 lower.
    panel.SkipBtn->GetNode().At({-kCornerX, -150}).SetActive(false);
    return bar;
}

/// Answers the part that pops in.
Node& BuildLeagueCounter(UIGamePanel& panel, Node& top) {
    Node& league = top.AddChild("LeagueCounter", {0, kLeagueY}).SetAnchor(Anchor::Top);
    panel.ChampionshipGroup = &league.Add<CanvasGroup>();
    panel.ChampionshipGroup->Alpha = 0;

    constexpr Vec2 kSize{440, 72};
    panel.ChampionshipBtn = kit::TapArea(league, "League", kit::kCentre, kSize);
    Node& face = *panel.ChampionshipBtn->Face;
    kit::Shape(face, "pill", kit::kShade.WithAlpha(0.55f), kit::kCentre, kSize);
    // The ball spans -220 to -144, flush with the left end of the 440-wide pill. The count then
    // takes -137 to -27 and the time -18 to 202, so widening one part means moving its neighbours.
    panel.GoldBallPos = &kit::Picture(face, SkinManager::GetGoldBall(), {-182, 0}, {76, 76})->GetNode();
    panel.GoldCollectLabel = kit::Caption(face, "", TextStyle{46}, {-82, 0}, {110, 64});
    panel.ChampionshipTimeLabel = kit::Caption(face, "", TextStyle{42, kit::kGold}, {92, 0}, {220, 64});
    return league;
}

// Both states slide the bar from 140, above the top edge, to 14 below its place and then back up
// to it. They differ in the counter. The first state works on a copy of the clip, as otherwise its
// scale track would also end up in "AppearNew". Keying the scale at 1 there shows the counter
// whole, whereas "AppearNew" holds it at 0 until 0.2 s and then pops it in.
void AddEntrance(UIGamePanel& panel, Node& top, Node& bar, Node& league) {
    Clip appear;
    appear.Key(bar, Property::Y, {{0, 140}, {0.06f, 40}, {0.24f, kBarY - 14}, {0.36f, kBarY}});
    panel.TopAnimator = &top.Add<Animator>();
    panel.TopAnimator->AddState("Appear", Clip(appear).Key(league, Property::Scale, {{0, 1}}));
    panel.TopAnimator->AddState(
        "AppearNew", appear.Key(league, Property::Scale, {{0, 0}, {0.2f, 0}, {0.4f, 1.1f}, {0.5f, 1}}));
}

PropBtn* BuildPropButton(Node& parent, std::string name, std::string_view icon, float x) {
    // Passes a copy of `name`, because it is still needed for PositionName, where it is finally
    // moved.
    Button* button = kit::TapArea(parent, name, {x, 0}, {200, 160});
    auto& prop = button->GetNode().Add<PropBtn>();
    prop.CurBtn = button;
    prop.PositionName = std::move(name);

    Node& face = *button->Face;
    prop.FaceImg = &face.Add<Image>(kit::Art("button", Face::Blue));
    kit::Picture(face, icon, {0, 5}, {108, 108});

    prop.BadgeGroup = kit::Group(face, "Badges");
    constexpr Vec2 kCorner{88, 70};
    const kit::BadgeParts count = kit::Badge(prop.BadgeGroup->GetNode(), kCorner);
    prop.NumGroup = count.Group;
    prop.NumLabel = count.Count;

    // Shares its corner with the count badge, so the two overlap. The video badge starts
    // transparent, leaving the count in view.
    Node& video = prop.BadgeGroup->GetNode().AddChild("Video", kCorner);
    prop.VideoGroup = &video.Add<CanvasGroup>();
    prop.VideoGroup->Alpha = 0;
    kit::Shape(video, "circle", kWhite, kit::kCentre, {80, 80});
    kit::Shape(video, "circle", Color::Hex(0xF59B14), kit::kCentre, {70, 70});
    kit::Picture(video, "icon_video", kit::kCentre, {50, 50});
    return &prop;
}

void BuildProps(UIGamePanel& panel) {
    Node& props = panel.GetNode().AddChild("Props", {0, kPropsY}).SetAnchor(Anchor::Bottom);
    panel.NewPropCanvasGroup = &props.Add<CanvasGroup>();
    panel.NewPropCanvasGroup->Alpha = 0;
    // With tap areas 200 wide, centres at -130 and 130 leave a gap of 60 between the two.
    panel.NewAddTubeBtn = BuildPropButton(props, "AddTube", "icon_add_tube", -130);
    panel.NewStepBackBtn = BuildPropButton(props, "Undo", "icon_undo", 130);
}

void BuildTutorialTip(UIGamePanel& panel) {
    Node& tip = panel.GetNode().AddChild("Tip").SetAnchor(Anchor::Bottom);
    panel.TutorialGroup = &tip.Add<CanvasGroup>();
    panel.TutorialGroup->Alpha = 0;
    constexpr Vec2 kMiddle{0, -24};
    // The text area is 60 narrower and 20 lower than the panel, which leaves margins of 30 and 10.
    kit::Shape(tip, "panel", kit::kShade.WithAlpha(0.55f), kMiddle, {960, 164});
    panel.TutorialTipLabel = kit::Words(tip, 0, TextStyle{52}, kMiddle, {900, 144});
}

}  // namespace

UIGamePanel* BuildGameScreen(Node& canvas) {
    auto& panel = kit::Screen<UIGamePanel>(canvas, "GamePanel", Layer::Game);
    Node& top = kit::SafeArea(panel.GetNode());
    Node& bar = BuildTopBar(panel, top);
    AddEntrance(panel, top, bar, BuildLeagueCounter(panel, top));
    BuildProps(panel);
    BuildTutorialTip(panel);
    return &panel;
}

}  // namespace quintrel
