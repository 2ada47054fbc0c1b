// The rating dialog, the offer of a special level and the welcome-back gift.
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/Rewards/RewardScreens.h"
#include "UI/UIRatePanel.h"
#include "UI/UISpecialPanel.h"
#include "UI/UIWelcomePanel.h"

namespace quintrel {
namespace {

// Adds a new group on each call, so call it once per node. The pointer it returns goes straight
// into a panel field.
CanvasGroup* GroupOn(Node& node) {
    return &node.Add<CanvasGroup>();
}

/// Three tall tubes in a fan.
void AddTallTubes(Node& icon) {
    constexpr float kBallPitch = 116;
    // Balls are listed from the bottom of the tube upwards. The middle tube comes last, so that it
    // follows both side tubes in the child order.
    const std::vector<std::vector<int>> tubes{{8, 3, 1, 6, 3}, {11, 6, 8, 1, 11}, {3, 1, 11, 8, 6, 3}};
    // Indexed by tube, so it needs one entry for each tube above. A side of -1 puts the tube at x
    // -190, lowers it by 55 and turns it by 10 degrees to the left; 0 leaves it upright in the
    // middle.
    const std::array sides{-1.0f, 1.0f, 0.0f};
    for (int i = 0; i < Count(tubes); ++i) {
        // Five balls give 667 and six give 783.
        const float height = kBallPitch * static_cast<float>(Count(tubes[i])) + 87;
        Node& tube = icon.AddChild("Tube", {190 * sides[i], sides[i] == 0 ? 0 : -55}).SetScale(0.85f);
        tube.Rotation = -10 * sides[i];
        kit::Picture(tube, kit::Art("tube_glass", "Atlas/TubeAtlas"), kit::kCentre, {156, height})->Tint =
            kit::kLilac;
        // The lowest ball's centre is 82 above the tube's foot, which leaves 121 between the
        // highest centre and the rim. With five balls the centres run from -251.5 to 212.5 in a
        // tube that ends at 333.5.
        float y = 82 - height / 2;
        for (const int color : tubes[i]) {
            kit::Picture(tube, kit::Art(fmt::format("classic_{:02}", color), "Atlas/BallAtlas"), {0, y});
            y += kBallPitch;
        }
    }
}

}  // namespace

UIRatePanel* BuildRateDialog(Node& canvas) {
    auto& panel = kit::Screen<UIRatePanel>(canvas, "RatePanel", Layer::Dialog);
    const auto dialog = kit::Dialog(panel, {900, 700}, Text::RateTitle);
    panel.CloseBtn = dialog.Close;

    // The question and the thanks fill the same part of the body. Each has its own group, so that
    // one can be shown without the other.
    panel.StarGroup = kit::Group(dialog.Body, "Question");
    Node& question = panel.StarGroup->GetNode();
    kit::Words(question, Text::RateQuestion, kit::kOnSheet, {0, 115}, {720, 200});
    Node& row = kit::Shape(question, "panel", kit::kSand, {0, -110}, {780, 190})->GetNode();
    panel.Stars = &row.Add<StarBtn>();
    // The last star is included in the loop. Both lists are filled in step, so one index finds a
    // star's button and its picture.
    for (int star = 0; star <= StarBtn::kLastStar; ++star) {
        // Names count from 1 but indexes from 0. The middle star, index 2, stands at x 0 and index
        // 4 at 292; a pitch of 146 leaves 6 between tap areas. Another number of stars needs
        // another offset than 2.
        Button* button =
            kit::TapArea(row, fmt::format("Star{}", star + 1), {146 * (star - 2), 0}, {140, 160});
        panel.Stars->StarList.push_back(button);
        panel.Stars->StarImgList.push_back(
            kit::Pictures(*button->Face, {kit::Art("star_off"), kit::Art("star_on")}));
    }

    panel.FeedbackGroup = kit::Group(dialog.Body, "Thanks");
    Node& thanks = panel.FeedbackGroup->GetNode();
    kit::Words(thanks, Text::RateThanks, kit::kOnSheet, {0, 105}, {720, 220});
    panel.SubmitBtn = kit::Button(thanks, "Submit", Face::Green, Text::RateSubmit, {0, -120});
    return &panel;
}

UISpecialPanel* BuildSpecialOffer(Node& canvas) {
    auto& panel = kit::Screen<UISpecialPanel>(canvas, "SpecialPanel", Layer::Reward);
    Node& root = panel.GetNode();
    kit::Backdrop(root);
    // Halo, tubes and twinkles hang on this one node, so a single pop-in moves them together.
    Node& icon = root.AddChild("Icon", {0, 200});
    kit::Halo(icon, kit::kCentre, 1150);
    AddTallTubes(icon);
    panel.IconFx = kit::Effect(icon, "Twinkles", {kit::Twinkles(kit::kGold, {760, 700}, 9)});
    panel.CaidaiLFx = kit::Ribbons(root, kit::Side::Left, -200, 0.8f);
    panel.CaidaiRFx = kit::Ribbons(root, kit::Side::Right, -200, 0.8f);
    // Banner returns the label inside the banner. Its parent is taken so that the ribbon and its
    // words pop in as one.
    Node& banner = *kit::Banner(root, Text::SpecialOfferTitle, kPraiseBannerPlace)->GetNode().Parent();
    kit::Words(root, Text::SpecialOfferTip, kit::kOnDark.Sized(52), {0, -255}, {820, 170});
    Clip appear;
    // No panel field holds this animator, so the default state is what names the clip to play.
    root.Add<Animator>()
        .AddState("Appear", kit::PopIn(kit::PopIn(appear, banner), icon, 0.06f))
        .DefaultState = "Appear";

    panel.PlayBtn =
        kit::Button(root, "PlaySpecial", Face::Green, Text::SpecialOfferPlay, {0, -470}, {540, 180});
    panel.ClaimGroup = GroupOn(panel.PlayBtn->GetNode());
    panel.ClaimScaleCurve = Easing::OutBack;
    panel.SkipBtn = kit::TextButton(root, "SkipSpecial", Text::SpecialOfferSkip, {0, -650},
                                    kit::kOnDark.Sized(56).Filled(kit::kLilac));
    panel.SkipGroup = GroupOn(panel.SkipBtn->GetNode());
    panel.SkipDelayTime = 0.3f;
    return &panel;
}

// Fills three lists in step, one entry per card, so that an index means the same gift in each of
// them.
UIWelcomePanel* BuildWelcomeGift(Node& canvas) {
    auto& panel = kit::Screen<UIWelcomePanel>(canvas, "WelcomePanel", Layer::Dialog);
    Node& root = panel.GetNode();
    // The halo hangs under the mask's node and so fades with it.
    panel.MaskGroup = kit::Shade(root, kit::kShade.WithAlpha(0.93f));
    kit::Halo(panel.MaskGroup->GetNode(), {0, 130}, 1300);

    // Cards stand at -310, 0 and 310. Each is 290 wide, which leaves a gap of 20.
    float x = -310;
    for (const std::string_view picture : {"coin_pile", "prop_undo", "prop_tube"}) {
        Node& card = kit::Picture(root, "dialog_frame", {x, 120}, {290, 380})->GetNode();
        Node& sheet = kit::Picture(card, "dialog_sheet", {0, 44}, {246, 246})->GetNode();
        kit::Picture(sheet, picture, kit::kCentre, {216, 190})->PreserveAspect = true;
        Label* amount = kit::Caption(card, {}, kit::kTitle.Sized(60), {0, -122}, {240, 84});
        // The card and its amount have separate groups, so the amount can stay hidden while its
        // card is already visible.
        panel.RewardGroupList.push_back(GroupOn(card));
        panel.RewardLabelList.push_back(amount);
        panel.RewardLabelGroupList.push_back(GroupOn(amount->GetNode()));
        x += 310;
    }
    // Coins start from the first card, so "coin_pile" must stay first in the list above.
    panel.CoinStart = &panel.RewardGroupList.front()->GetNode();

    panel.TitleGroup = GroupOn(*kit::Banner(root, Text::WelcomeTitle, {0, 500})->GetNode().Parent());
    panel.TipGroup =
        GroupOn(kit::Words(root, Text::WelcomeTip, kit::kOnDark.Sized(52), {0, -200}, {940, 170})->GetNode());
    panel.ClaimBtn = kit::Button(root, "Claim", Face::Green, Text::ClaimReward, {0, -420}, {540, 180});
    panel.ClaimGroup = GroupOn(panel.ClaimBtn->GetNode());
    panel.Coins = kit::Coins(kit::SafeArea(root));
    return &panel;
}

}  // namespace quintrel
