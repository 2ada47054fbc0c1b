/*
 * Fills the effects layer and hands its contents to FxManager. Tube bursts, ribbons, fireworks and
 * room effects are built up front and kept in lists or a map, to be found by index or key. Coins,
 * fragments and gold balls fly as members of pools, each of which starts with one instance.
 * FxManager has to be on the layer before the Add functions run, since they reach the layer
 * through it.
 */
#include "Scenes/Effects.h"

#include "Game/BoardLayout.h"
#include "GameFlow/FxManager.h"
#include "Scenes/Kit/Sparkle.h"

namespace quintrel {
namespace {

/// The balls' colours, the dark ones lifted so that they glow.
constexpr std::array kBallGlows{0xFF4450u, 0xFF8A1Cu, 0xFFE53Bu, 0x8FE03Au, 0x1FB85Au, 0x16C9B8u, 0x86C8FFu,
                                0x3C7DFFu, 0x9550F0u, 0xFFA0CEu, 0xEE3CC8u, 0xB8733Au, 0xF4F2EAu, 0x9AA0AEu};
// A burst is built for every colour and height, 14 * 15 = 210 in total. A taller tube would find
// no entry in TubeFxDic, so raise this together with the tube height.
constexpr int kTallestTube = 15;
constexpr Color kFragmentGlow = Color::Hex(0x7FE8FF);

/// A fountain from the tube's mouth, and sparks that rise along its length.
Template TubeBurst(Color color, int height) {
    // Captures by value, because the builder can run after TubeBurst has returned and its
    // parameters are gone.
    return {"TubeBurst", [=](Node& node) {
                const Color pale = Lerp(color, kWhite, 0.65f);
                ParticleSettings fountain = kit::Paper(22, {62, 118}, {500, 1350});
                fountain.Lifetime = {0.8f, 1.3f};
                fountain.Gravity = 1500;
                fountain.StartColor = {Gradient::Through({color, pale}), MinMaxGradient::Mode::RandomColor};
                // Copied after the lifetime, gravity and colour are set, so the stars fly like the
                // paper. Later changes to `fountain` would not reach them.
                ParticleSettings stars = fountain;
                stars.Renderer = {kit::Art("fx_star")};
                stars.Burst = 9;
                stars.Size = {30, 52};
                stars.Flutter = 0;
                kit::AsFx(kit::MakeEffect(node, {kit::Flash("glow", color, 380, 0.5f), fountain, stars,
                                                 kit::Sparks(pale, 10, 130)}));

                const float length =
                    (BoardLayout::BallHeight + BoardLayout::BallSpace) * static_cast<float>(height);
                // The amount grows with the height, 44 for four balls, so that a tall tube
                // sparkles as densely as a short one.
                ParticleSettings rising = kit::Twinkles(pale, {150, length}, 11 * static_cast<float>(height));
                rising.Loop = false;
                rising.Duration = 0.4f;
                rising.Lifetime = {0.4f, 0.7f};
                rising.Speed = {80, 240};
                // The node stands at the tube's mouth. Centring the area half a length lower makes
                // it run from the mouth down to the foot.
                kit::Particles(node, "Rising", rising, {0, -length / 2});
            }};
}

void AddBoardEffects(FxManager& fx) {
    Node& layer = fx.GetNode();
    fx.TubeFxRoot = &layer.AddChild("TubeBursts");
    for (int index = 0; index < Count(kBallGlows); ++index) {
        const Color color = Color::Hex(kBallGlows[index]);
        fx.TubeFxColorList.push_back(color);
        // Colour numbers start at 1 while the lists start at 0: kBallGlows[0] is number 1, both
        // here and in the key.
        fx.TubeFxIndexList.push_back(index + 1);
        for (int height = 1; height <= kTallestTube; ++height) {
            fx.TubeFxDic[FxManager::TubeFxKey(index + 1, height)] =
                &Instantiate<CustomFx>(TubeBurst(color, height), *fx.TubeFxRoot);
        }
    }

    fx.ProgressLevelList = {0.3f, 0.6f};
    // Two limits make three levels, with one strength for each. The list holds them in pairs, left
    // before right: level 1, of strength 0.3, has entries 2 and 3.
    for (const float strength : {0.15f, 0.3f, 0.5f}) {
        for (const kit::Side side : {kit::Side::Left, kit::Side::Right}) {
            fx.CollectCaidaiFxList.push_back(kit::AsFx(kit::Ribbons(layer, side, -420, strength)));
        }
    }

    fx.YanHuaFxRoot = &layer.AddChild("Fireworks");
    for (const Color color : {kit::kGold, Color::Hex(0xFF6FB5), kFragmentGlow}) {
        // The lambda takes its own copy of the colour, as the loop variable ends with each pass.
        const Template firework{
            "Firework", [color](Node& node) { kit::AsFx(kit::MakeEffect(node, kit::Firework(color))); }};
        fx.YanHuaFxList.push_back(&Instantiate<CustomFx>(firework, *fx.YanHuaFxRoot));
    }
    fx.LuoXiaFx = kit::ConfettiShower(layer);
}

void BuildCoin(Node& node) {
    auto& coin = node.SetActive(false).Add<CoinAnima>();
    coin.AppearTime = 0.35f;
    coin.AppearItemDelay = 0.04f;
    coin.AppearCurve = Easing::OutBack;
    // The group sits on the picture and not on the coin's root, so fading the coin leaves its
    // landing sparks visible.
    coin.CurGroup = &kit::Picture(node, "coin")->GetNode().Add<CanvasGroup>();
    coin.CoinFx = kit::Effect(node, "Landing", {kit::Sparks(kit::kGold, 4, 90)});
}

// Here `Ball` is a template parameter, the animation component to add, and not the game's Ball
// class. The image goes on the node itself, so scaling the node scales the picture.
template <class Ball>
Ball& MakeGoldBall(Node& node) {
    node.SetActive(false).Add<Image>(kit::Art("ball_pearl", "Atlas/BallAtlas")).SetNativeSize();
    return node.Add<Ball>();
}

// In the scale curve, 0 is the ball's own size and 1 the counter's. If the counter's were 0.6 of
// its own, the -1 at 30% would swell it to 1.4 before it shrinks.
void BuildFlyingGoldBall(Node& node) {
    auto& ball = MakeGoldBall<GoldBallAnima>(node);
    // It shrinks to the counter's size, so below 0 it swells.
    ball.ScaleCurve = Curve::Smooth({{0, 0}, {0.3f, -1}, {0.55f, -0.6f}, {1, 1}});
    ball.TuoWeiFx = kit::Effect(node, "Trail", {kit::Trail(kit::kGold, 80)});
    ball.StarFx = kit::Effect(node, "Sparkle", {kit::Sparks(kit::kGold, 10, 130)});
    ball.TopFx = kit::Effect(node, "Arrival", kit::Burst(kit::kGold, 130));
}

void BuildGatheredGoldBall(Node& node) {
    auto& ball = MakeGoldBall<GoldBallFinishAnima>(node);
    ball.ApppearScaleCurve = Curve::Smooth({{0, 0}, {0.5f, 1.7f}, {0.8f, 0.9f}, {1, 1}});
    ball.ApppearPoxXCurve = Easing::InOutSine;
    ball.JumpScaleCurve = Easing::InQuad;
    // InBack first goes slightly below 0, so the ball draws back before it leaps.
    ball.JumpPoxYCurve = Easing::InBack;
}

// Different curves for X and Y bend the path: halfway through the time, X has covered half its
// distance and Y a quarter.
void BuildFlyingFragment(Node& node) {
    auto& fragment = node.SetActive(false).Add<RoomFragmentAnima>();
    fragment.CurGroup = &kit::Picture(node, "fragment")->GetNode().Add<CanvasGroup>();
    fragment.MoveCurveX = Easing::InOutSine;
    fragment.MoveCurveY = Easing::InQuad;
}

/// A pool's parent, with the first member in it.
template <class T>
Node* AddPool(Node& layer, const Template& member, std::vector<T*>& pool) {
    // T must be the component that the template's builder adds, since Instantiate returns a
    // reference to it. The parent is named after the member, such as "FlyingCoins".
    Node& root = layer.AddChild(member.Name + "s");
    pool.push_back(&Instantiate<T>(member, root));
    return &root;
}

void AddBigFragment(FxManager& fx) {
    // Hidden by its scale of 0 and not switched off. The "Appear" clip brings it up to size.
    Node& icon = fx.GetNode().AddChild("BigFragment").SetScale(0);
    // One node serves both for appearing and for flying off. That is why "Appear" also keys X, to
    // bring the icon back to the middle.
    fx.FragmentTran = fx.FlyFragmentTran = &icon;
    ParticleSettings glow = kit::Flash("glow", kFragmentGlow.WithAlpha(0.6f), 420, 1.2f);
    glow.Loop = true;
    glow.Duration = 0.5f;
    // Added before the picture, so that it shines from behind it.
    fx.FragmentFx = kit::Effect(icon, "Shine", {glow, kit::Twinkles(kFragmentGlow, {240, 240}, 10)});
    kit::Picture(icon, "fragment");
    fx.FragmentAnimator = &icon.Add<Animator>().AddState(
        "Appear", Clip()
                      .Key(icon, Property::X, {{0, 0}})
                      .Key(icon, Property::Y, {{0, -40}, {0.3f, 110}, {0.55f, 80}})
                      .Key(icon, Property::Scale, {{0, 0}, {0.3f, 2.2f}, {0.55f, 1.9f}}));
    fx.FlyXCurve = Easing::InOutSine;
    fx.FlyYCurve = Easing::InBack;
    fx.ScaleCurve = Easing::InQuad;
}

void AddRoomEffects(FxManager& fx) {
    Node& layer = fx.GetNode();
    fx.UnlockFx = kit::AsFx(kit::Effect(layer, "Unlock", kit::Burst(kFragmentGlow, 170)));

    // By a piece's effect number: a small, a middling, a wide and a tall piece.
    fx.RoomFragmentFxTran = &layer.AddChild("RoomPiece");
    for (const Vec2 area : {Vec2{260, 260}, Vec2{440, 440}, Vec2{760, 320}, Vec2{320, 760}}) {
        // Amount and spread follow the area: 260 by 260 gives about 29 twinkles and sparks
        // reaching 173, 760 by 320 gives 60 and 360.
        ParticleSettings shimmer = kit::Twinkles(kit::kGold, area, (area.x + area.y) / 18);
        shimmer.Loop = false;
        shimmer.Duration = 0.7f;
        fx.RoomFragmentFxList.push_back(
            kit::AsFx(kit::Effect(*fx.RoomFragmentFxTran, "Shimmer",
                                  {shimmer, kit::Sparks(kit::kGold, 16, (area.x + area.y) / 3)})));
    }

    fx.RoomCollectFx = &layer.AddChild("RoomCollect").Add<RoomCollectAnima>();
    // Set this before the loop below, which makes one spark per position. Both lists therefore
    // have the same length and order.
    fx.RoomCollectFx->CollectFxDefaultPosition = {{-90, 30}, {80, 60}, {0, -70}};
    ParticleSettings head = kit::Flash("fx_spark", kit::kGold, 130, 0.25f);
    head.Loop = true;
    head.Duration = 0.08f;
    for (const Vec2 position : fx.RoomCollectFx->CollectFxDefaultPosition) {
        fx.RoomCollectFx->CollectFxList.push_back(
            kit::Effect(fx.RoomCollectFx->GetNode(), "Spark", {head, kit::Trail(kit::kGold, 56)}, position));
    }

    // Braced lists are evaluated from left to right, so the four nodes are created in the order in
    // which RoomFinishFx holds them.
    for (ParticleSystem* effect :
         {kit::Ribbons(layer, kit::Side::Left, -300), kit::Ribbons(layer, kit::Side::Right, -300),
          kit::Effect(layer, "Firework", kit::Firework(kit::kGold), {-240, 480}),
          kit::Effect(layer, "Firework", kit::Firework(kFragmentGlow, 0.3f), {260, 340})}) {
        fx.RoomFinishFx.push_back(kit::AsFx(effect));
    }
    AddBigFragment(fx);
}

}  // namespace

void BuildEffects(Node& canvas) {
    Node& layer = kit::LayerRoot(canvas, "Effects", Layer::Effects);
    auto& fx = layer.Add<FxManager>();
    AddBoardEffects(fx);
    AddRoomEffects(fx);
    // The pools are added last, so that flying pieces are drawn over the effects built above.
    fx.CoinRoot = AddPool(layer, {"FlyingCoin", BuildCoin}, fx.CoinItemList);
    fx.RoomFragmentRoot = AddPool(layer, {"FlyingFragment", BuildFlyingFragment}, fx.RoomFragmentItemList);
    fx.GoldBallRoot = AddPool(layer, {"FlyingGoldBall", BuildFlyingGoldBall}, fx.GoldBallItemList);
    fx.GoldBallFinishRoot =
        AddPool(layer, {"GatheredGoldBall", BuildGatheredGoldBall}, fx.GoldBallFinishItemList);
}

}  // namespace quintrel
