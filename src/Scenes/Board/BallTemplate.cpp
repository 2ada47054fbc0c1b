/*
 * Fills a bare node with what a Ball component needs: images, the key and lock, and the effects,
 * each handed over as a pointer to a part in the node's tree. The lock is a skeleton of two bones
 * and two slots, with one skin per key and lock pair and three clips. BuildBall has the signature
 * of a template's build function and is used as one by the board.
 */
#include "Scenes/Board/BallTemplate.h"

#include "Game/Ball.h"
#include "Game/BoardLayout.h"
#include "GameFlow/SkinManager.h"
#include "Scenes/Board/BallEffects.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel {
namespace {

// The hinge's height over the body. The clips start from it too, so the shackle doesn't jump when
// one begins.
constexpr float kShackleY = 33;

// Call this after both slots are added: the Open clip looks them up by name and dereferences the
// result. It fades them separately, holding full alpha until 0.18 s and reaching 0 at 0.3 s.
void AddLockAnimations(Skeleton& lock, Node& body, Node& shackle) {
    // It hangs still, and gives a little swing now and then.
    lock.AddAnimation(
        "Idle", Clip()
                    .Key(body, Property::Rotation, {{0, 0}, {0.1f, 7}, {0.24f, -6}, {0.38f, 3}, {0.5f, 0}})
                    .Lasting(Ball::kShinePeriod));
    // It leaps, rattles, and holds.
    const float rest = body.AnchoredPosition.y;
    // Y keys are positions, not offsets, hence `rest`: from -14 the body leaps to 10, dips to -17
    // and returns.
    lock.AddAnimation(
        "Jump", Clip()
                    .Key(body, Property::Y, {{0, rest}, {0.12f, rest + 24}, {0.3f, rest - 3}, {0.4f, rest}})
                    .Key(body, Property::Scale, {{0, 1}, {0.12f, 1.25f}, {0.4f, 1}})
                    .Key(body, Property::Rotation,
                         {{0, 0}, {0.07f, 16}, {0.16f, -15}, {0.25f, 10}, {0.34f, -5}, {0.45f, 0}})
                    .Key(shackle, Property::Y, {{0, kShackleY}, {0.1f, kShackleY + 5}, {0.2f, kShackleY}}));
    // The shackle springs up and swings aside, and the lock swells away.
    lock.AddAnimation(
        "Open",
        Clip()
            .Key(shackle, Property::Y, {{0, kShackleY}, {0.08f, kShackleY + 16}})
            .Key(shackle, Property::Rotation, {{0, 0}, {0.05f, 0}, {0.16f, -38}})
            .Key(body, Property::Scale, {{0, 1}, {0.1f, 1.35f}, {0.3f, 1.55f}})
            .Key(lock.FindSlot("Body")->GetNode(), Property::Alpha, {{0, 1}, {0.18f, 1}, {0.3f, 0}})
            .Key(lock.FindSlot("Shackle")->GetNode(), Property::Alpha, {{0, 1}, {0.18f, 1}, {0.3f, 0}}));
}

Skeleton* BuildLock(Node& parent) {
    auto& lock = parent.AddChild("Lock").SetActive(false).Add<Skeleton>();
    Node& body = lock.AddBone("Root", {0, -14});
    // The shackle turns about its right leg.
    constexpr float kLegX = 16;
    // The bone stands at the leg, 16 to the right, and the slot shifts its picture back by 16. The
    // picture stays centred, yet rotation turns it about the leg.
    Node& shackle = lock.AddBone("Hinge", {kLegX, kShackleY}, &body);
    lock.AddSlot("Shackle", shackle, {}, {-kLegX, 0});
    lock.AddSlot("Body", body);
    for (int pair = 1; pair <= kKeyLockPairs; ++pair) {
        lock.AddSkin(std::to_string(pair),
                     {{"Body", BallArt("lock_body", pair)}, {"Shackle", BallArt("lock_shackle", pair)}});
    }
    AddLockAnimations(lock, body, shackle);
    return &lock;
}

// The family already ends in a number, so the three stages read "gold_crack_1_0" to
// "gold_crack_1_2".
ChangeImage* BuildCracks(Node& node, std::string_view family) {
    return kit::Pictures(node, {BallArt(family, 0), BallArt(family, 1), BallArt(family, 2)});
}

}  // namespace

Sprite BallArt(std::string_view family, int number) {
    return SkinManager::GetBallSprite(fmt::format("{}_{}", family, number));
}

void BuildBall(Node& node) {
    auto& ball = node.Add<Ball>();
    ball.CurImage = &node.Add<Image>();

    ball.GoldBallItem1Img = BuildCracks(node, "gold_crack_1");
    ball.GoldBallItem2Img = BuildCracks(node, "gold_crack_2");
    ball.GoldSpentImg = kit::Picture(node, SkinManager::GetBallSprite("gold_spent"));
    ball.MaskImage = &node.AddChild("Cover").Add<Image>();

    // KeyLockTran is the inner of two nested nodes. Moving it takes the trail, key, lock and glint
    // along, while LockBurst hangs on the ball and stays. The trail is added before the key, to
    // lie behind it.
    ball.KeyLockTran = &node.AddChild("Mount").AddChild("KeyLock");
    ball.KeyTuoweiFx = BallEffects::KeyTrail(*ball.KeyLockTran);
    ball.KeyImage = &ball.KeyLockTran->AddChild("Key").Add<Image>();
    ball.LockSkeleton = BuildLock(*ball.KeyLockTran);
    ball.KeyFx = BallEffects::Glint(*ball.KeyLockTran, kWhite);
    ball.LockFx = BallEffects::LockBurst(node);

    ball.GoldShowFx = BallEffects::Glint(node, Color::Hex(0xFFF8D0));
    ball.GoldLiekaiFx = BallEffects::GoldCrack(node);
    ball.GoldBrokenFx = BallEffects::GoldShards(node, 7);
    ball.GoldBrokenFx1 = BallEffects::GoldShards(node, 14);
    // For a ball 100 high this is 42 below the centre.
    ball.LuoxiaFx = BallEffects::LandingPuff(node, {0, -BoardLayout::BallHeight * 0.42f});
}

}  // namespace quintrel
