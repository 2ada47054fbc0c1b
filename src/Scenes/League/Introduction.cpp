/*
 * Builds the league's invitation dialog and its three-step help panel, and fills in the fields
 * through which their view classes reach the buttons and labels. The Draw functions paint small
 * pictures out of sprites; the help panel passes them to addStep, which makes one card for each.
 * While building, the panel collects all its entrance keys in a single clip, which goes to the
 * animator at the end.
 */
#include "Scenes/League/Introduction.h"

#include <fmt/format.h>

#include "Scenes/Kit/Prizes.h"
#include "Scenes/League/LeagueKit.h"

namespace quintrel::league {
namespace {

/// The trophy between two rivals.
void DrawPodium(Node& picture) {
    struct Place {
        const char *Portrait, *Medal;
        Vec2 Position;
    };
    for (const Place& place : {Place{"ui_portrait_5", "ui_medal_2", {-100, -20}},
                               Place{"ui_portrait_2", "ui_medal_3", {100, -20}}}) {
        kit::Picture(picture, Art(place.Portrait), place.Position, {104, 104});
        kit::Picture(picture, Art(place.Medal), place.Position + Vec2{0, -66}, {50, 65});
    }
    // Comes last so that it lies in front: the trophy reaches 105 to either side, while the
    // portraits begin at 48.
    kit::Picture(picture, Art("ui_trophy_2"), {0, 16}, {210, 196});
}

void DrawGoldTube(Node& picture) {
    constexpr float kPitch = 112;
    Node& tube = picture.AddChild("Tube").SetScale(0.56f);
    tube.Rotation = -28;
    kit::Picture(tube, kit::Art("tube_glass", "Atlas/TubeAtlas"), {0, 10}, {156, 520});
    // Balls are as wide as the distance between them, so they touch: their centres are at -168,
    // -56, 56 and 168. As children of the tube they share its tilt and scale.
    for (const float slot : {-1.5f, -0.5f, 0.5f, 1.5f}) GoldBall(tube, {0, slot * kPitch}, kPitch);
}

/// Whole, cracked, and about to break.
void DrawCracks(Node& picture) {
    constexpr Vec2 kSize{112};
    constexpr std::array<Vec2, 3> kPlaces{{{-84, 76}, {76, 14}, {-56, -80}}};
    for (int moves = 0; moves < Count(kPlaces); ++moves) {
        Node& ball = GoldBall(picture, kPlaces[moves], kSize.x)->GetNode();
        // Cracks are stacked, not swapped: ball 0 has none, ball 1 has the first, and ball 2 has
        // the first with the second over it.
        for (int crack = 1; crack <= moves; ++crack) {
            kit::Picture(ball, BallArt(fmt::format("gold_crack_{}_0", crack)), kit::kCentre, kSize);
        }
    }
}

}  // namespace

UIBallChallengeDialog* BuildIntroDialog(Node& canvas) {
    auto& intro = kit::Screen<UIBallChallengeDialog>(canvas, "BallChallengeDialog", Layer::Dialog);
    intro.Atlases = {league::kAtlas};
    const auto dialog = kit::Dialog(intro, {900, 1260}, Text::LeagueGold);
    // This dialog is left through its Start and NotNow buttons; the help button takes the corner
    // instead.
    dialog.Close->GetNode().SetActive(false);
    intro.TipBtn = HelpButton(dialog.Frame, {-86, -80});
    intro.TipBtn->GetNode().SetAnchor(Anchor::TopRight);
    // Narrower than the 680 that Dialog gives, to clear the help button: 600 leaves 150 at the
    // side, and the button reaches 142 in from the edge.
    dialog.Title->GetNode().SetWidth(600);

    Node& stage = kit::Shape(dialog.Body, "panel", kit::kInk, {0, 280}, {760, 420})->GetNode();
    // Cuts off what sticks out of the stage, such as the halo, which is 640 across in a panel 420
    // high.
    stage.Add<Mask>();
    kit::Halo(stage, kit::kCentre, 640);
    kit::Picture(stage, Art("ui_trophy_2"), {0, 8}, {360, 336});
    for (const float side : {-1.0f, 1.0f}) {
        GoldBall(stage, {side * 270, -50}, 92);
        GoldBall(stage, {side * 180, -120}, 124);
    }
    kit::Words(dialog.Body, Text::LeagueIntro, kit::kOnSheet.Sized(50), {0, -70}, {740, 230});
    intro.StartBtn = kit::Button(dialog.Body, "Start", Face::Green, Text::LeagueStart, {0, -295});
    intro.NotNowBtn =
        kit::TextButton(dialog.Body, "NotNow", Text::LeagueNotNow, {0, -445}, kit::kOnSheet.Sized(46));
    return &intro;
}

UIChampionshipHelpPanel* BuildHelpPanel(Node& canvas) {
    constexpr float kStepTime = 0.6f, kStepPitch = 380;
    auto& panel = kit::Screen<UIChampionshipHelpPanel>(canvas, "ChampionshipHelpPanel", Layer::Popup);
    panel.Atlases = {league::kAtlas};
    Node& root = panel.GetNode();
    Clip appear;
    // The sky is built first so that it lies behind the rest, and its group gives the clip one
    // alpha to fade.
    appear.Key(NightSky(root)->GetNode(), Property::Alpha, {{0, 0}, {0.2f, 1}});
    panel.GlobalBtn = kit::TapAnywhere(root, "Anywhere");
    // Banner returns the words; their parent is the ribbon, so both grow together.
    kit::PopIn(appear, *kit::Banner(root, Text::LeagueHelpTitle, {0, 700})->GetNode().Parent());

    float step = 0;
    const auto addStep = [&](void (*draw)(Node&), int textId) {
        Node& card = kit::Picture(root, "dialog_frame", {0, 380 - step * kStepPitch}, {960, 360})->GetNode();
        draw(card.AddChild("Picture", {-280, 12}));
        // The step is raised only here, after the card's place has been worked out from it. Cards
        // stand at 380, 0 and -380 and start at 0.25, 0.85 and 1.45 s.
        kit::PopIn(appear, card, 0.25f + step++ * kStepTime);
        return kit::Words(card, textId, kit::kTitle.Sized(50), {170, 12}, {540, 280});
    };
    addStep(DrawGoldTube, Text::LeagueHelpCollect);
    addStep(DrawCracks, Text::LeagueHelpBreak);
    panel.TipLabel = addStep(DrawPodium, Text::LeagueHelpPrizes);

    panel.ContinueBtn = kit::Button(root, "Continue", Face::Green, Text::LeagueContinue, {0, -680});
    // PopIn takes 0.42 s, so the button comes to rest 0.12 s after kLockTime.
    kit::PopIn(appear, panel.ContinueBtn->GetNode(), panel.kLockTime - 0.3f);
    // The clip is moved away here, so every key must be added before this line.
    panel.CurAnimator = &root.Add<Animator>().AddState("Appear", std::move(appear));
    return &panel;
}

}  // namespace quintrel::league
