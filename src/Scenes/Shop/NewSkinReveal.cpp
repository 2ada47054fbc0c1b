/*
 * Builds the node tree of the new-skin panel and gives the panel pointers to the parts it works
 * with. BuildNewSkinReveal makes the screen, then two groups side by side, one with the card and
 * its title and one with the coin form, and lays the buttons and effects over both. The helpers
 * only place nodes and set curves, times and states. Later siblings draw over earlier ones, so the
 * order of the calls is also the stacking.
 */
#include "GameFlow/SkinManager.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Kit/Sparkle.h"
#include "Scenes/Shop/Shop.h"
#include "Scenes/Shop/SkinCard.h"

namespace quintrel {
namespace {

constexpr Vec2 kPrize{0, 110};
constexpr float kCardScale = 2;

/// Gives the node the state "Appear", in which it pops up from nothing.
Animator* PopsUp(Node& node) {
    Clip pop;
    return &node.Add<Animator>().AddState("Appear", kit::PopIn(pop, node));
}

void AddTitle(Node& reveal, UINewSkinPanel& panel) {
    // What Banner returns sits one level inside the banner, so its parent is taken; scaling and
    // fading then act on the banner as a whole and not on the words alone.
    Node& banner = *kit::Banner(reveal, Text::NewSkinTitle, {0, 640})->GetNode().Parent();
    auto& title = banner.Add<TitleAnima>();
    title.TitleTran = &banner;
    title.TitleGroup = &banner.Add<CanvasGroup>();
    title.TitleScaleTime = 0.5f;
    title.TitleScaleCurve = Easing::OutBack;
    panel.TitleAnima = &title;
}

void AddCard(Node& reveal, UINewSkinPanel& panel) {
    panel.SkinTran = &reveal.AddChild("Prize", kPrize);
    // The halo hangs on the prize and not on the card, so kCardScale leaves its 1150 alone, while
    // the 220 by 300 card comes out at 440 by 600.
    kit::Halo(*panel.SkinTran, kit::kCentre, 1150);
    Node& card = panel.SkinTran->AddChild("Card").SetScale(kCardScale);

    panel.WenTran = &card.AddChild("Back");
    panel.WenGroup = &panel.WenTran->Add<CanvasGroup>();
    AddCardFace(*panel.WenTran);
    kit::Shape(*panel.WenTran, "icon_help", kit::kLilac, kit::kCentre, {140, 140});
    AddCardRim(*panel.WenTran, kit::kGold);

    // Added after the back and so drawn over it. Preview and balls have a group each on this one
    // face, so either can be shown without the other.
    Node& front = card.AddChild("Front");
    panel.RealTran = &front;
    panel.BackgroudGroup = AddCardFace(front);
    panel.SkinImgGroup = kit::Group(front, "Preview");
    panel.SkinImg = kit::Picture(panel.SkinImgGroup->GetNode(), Sprite{});
    panel.BallImgGroup = kit::Group(front, "Balls");
    panel.BallImgList = AddCardBalls(panel.BallImgGroup->GetNode());
    AddCardRim(front, kit::kGold);

    // The back shows while the card grows, then narrows to an edge from which the front widens.
    panel.SkinZoomCurve = Easing::OutBack;
    panel.OverturnTime = 1;
    // Both curves are 0 at 0.75, when the card stands on its edge, so one side is gone before the
    // other comes. Move that key in one curve and it must move in the other.
    panel.WenOverturnCurve = Curve::Smooth({{0, 1}, {0.55f, 1}, {0.75f, 0}, {1, 0}});
    panel.RealOverturnCurve = Curve::Smooth({{0, 0}, {0.75f, 0}, {1, 1}});
}

void AddCoinForm(Node& form, UINewSkinPanel& panel) {
    // This puts the prize at (0, 250), 420 above the centre of the message, where the card form
    // has its own at kPrize.
    Node& prize = form.AddChild("Prize", kPrize + Vec2{0, 140});
    kit::Halo(prize, kit::kCentre, 1000);
    kit::Picture(prize, "icon_skins", {110, 90}, {280, 280});
    kit::Picture(prize, "coin_pile", {-50, -60})->GetNode().SetScale(1.4f);
    panel.ImageAnimator = PopsUp(prize);
    panel.TipLabelAnimator = PopsUp(
        kit::Words(form, Text::CoinSkinMessage, kit::kTitle.Sized(68), {0, -170}, {860, 240})->GetNode());
}

void AddButtons(Node& root, UINewSkinPanel& panel) {
    constexpr Vec2 kSize{600, 170};
    panel.ClaimGroup = kit::Group(root, "Claim");
    // Low enough to cover the count badges of the board's props, which would peek out between the two.
    Node& holder = panel.ClaimGroup->GetNode().AddChild("Holder", {0, -600});
    panel.CollectAnimator = PopsUp(holder);

    // The button proper lies unseen over its two faces, and comes on once they have appeared.
    Node& faces = holder.AddChild("Faces");
    // The two faces share place and size and differ in colour and icon; with a group each, one can
    // be faded out to leave the other.
    Node& free = kit::Picture(faces, "button_green", kit::kCentre, kSize)->GetNode();
    panel.CollectGroup = &free.Add<CanvasGroup>();
    panel.CollectBtnLabel = kit::Inscribe(free, Face::Green, Text::NewSkinCollect);
    Node& forVideo = kit::Picture(faces, "button_amber", kit::kCentre, kSize)->GetNode();
    panel.ADCollectGroup = &forVideo.Add<CanvasGroup>();
    panel.ADCollectBtnLabel = kit::Inscribe(forVideo, Face::Amber, Text::NewSkinCollect, "icon_video");
    panel.CollectBtn = kit::TapArea(holder, "Collect", kit::kCentre, kSize);
    // Points the button at the pictures, which are its siblings, in place of the face that TapArea
    // gave it.
    panel.CollectBtn->Face = &faces;
    panel.CollectBtnGroup = &panel.CollectBtn->GetNode().Add<CanvasGroup>();

    panel.SkipBtn = kit::TextButton(root, "Skip", Text::NewSkinSkip, {0, -790});
    panel.SkipBtnLabel = kit::WordsOf(panel.SkipBtn);
    // A group of its own, outside "Claim", lets this button appear later than the main one.
    panel.SkipGroup = &panel.SkipBtn->GetNode().Add<CanvasGroup>();
    panel.SkipDelayTime = 0.8f;
}

}  // namespace

UINewSkinPanel* BuildNewSkinReveal(Node& canvas) {
    auto& panel = kit::Screen<UINewSkinPanel>(canvas, "NewSkinPanel", Layer::Reward);
    panel.Atlases = {SkinManager::kPreviewAtlas};
    Node& root = panel.GetNode();
    kit::Shade(root, kit::kShade.WithAlpha(0.92f));

    panel.ADGroup = kit::Group(root, "Reveal");
    AddCard(panel.ADGroup->GetNode(), panel);
    AddTitle(panel.ADGroup->GetNode(), panel);
    panel.CoinGroup = kit::Group(root, "CoinForm");
    AddCoinForm(panel.CoinGroup->GetNode(), panel);
    AddButtons(root, panel);

    // The effects hang on the root, so fading either form leaves them alone, and they share kPrize
    // with the card so that both move together.
    panel.SkinFx = kit::Effect(root, "Burst", kit::Burst(kit::kGold, 520), kPrize);
    panel.Skin1Fx = kit::Effect(root, "Twinkles", {kit::Twinkles(kit::kGold, {640, 780}, 10)}, kPrize);
    panel.CaidaiLFx = kit::Ribbons(root, kit::Side::Left, -100);
    panel.CaidaiRFx = kit::Ribbons(root, kit::Side::Right, -100);
    return &panel;
}

}  // namespace quintrel
