/*
 * Checks that tweens, animators, skeletons and particle systems reach the right values at the
 * right times and report their ends as often as they should. Each test gets a fresh driver and one
 * node, starts a motion on it, lets game time pass and reads the node's fields. The expected
 * numbers follow from the time waited, so a changed wait needs a new number.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

constexpr float kClose = 1e-3f;

struct Animation : testing::Test {
    Driver driver;
    Node& node = driver.Canvas().AddChild("Object");
    // Refers to the node's own field, so it follows each motion but may be read only while the
    // node lives.
    float& x = node.AnchoredPosition.x;
};

TEST_F(Animation, ATweenReadsItsStartAfterItsDelayEasesOutAndGoesOnWhileInactive) {
    int completions = 0;
    TweenAnchoredX(node, 200, 1).Delay(0.5f).OnComplete([&] { ++completions; });
    driver.Wait(0.25f);
    // The node moves while the delay still runs, so the tween has to start from 100. Half a second
    // into its one second the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 100 + 0.75 *
    // 100 = 175.
    node.At({100, 0}).SetActive(false);
    driver.Wait(0.75f);
    EXPECT_NEAR(x, 175, 0.01f);
    driver.Wait(0.5f);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ATweenDiesWithItsTarget) {
    // Dying with the target is no completion, so the callback must stay silent.
    const Tween tween = TweenScale(node, 2, 0.1f).OnComplete([] { ADD_FAILURE(); });
    node.Destroy();
    driver.Wait(1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Animation, CallbacksMayKillCompleteAndStartTweensOfTheirOwnTarget) {
    std::vector<std::string> ended;
    TweenAnchoredX(node, 1, 0.1f).OnComplete([&] {
        ended.emplace_back("short");
        // Called from a callback of the same node, this ends the scale tween within its delay of 9
        // seconds: the scale jumps to 3 and "long" is written at once.
        CompleteTweens(node);
        // The first update kills this tween, so the rotation stays near its start and the
        // completion does not come.
        TweenRotation(node, 90, 1).OnUpdate([&] { KillTweens(node); }).OnComplete([] { ADD_FAILURE(); });
    });
    TweenScale(node, 3, 9).Delay(9).OnComplete([&] { ended.emplace_back("long"); });
    driver.Wait(2);
    EXPECT_THAT(ended, ElementsAre("short", "long"));
    EXPECT_EQ(node.Scale.x, 3);
    EXPECT_LT(node.Rotation, 10);
    EXPECT_FALSE(IsTweening(node));
}

TEST_F(Animation, ACurveMayComeBackAndLoopsMayPause) {
    // The curve ends where it began, so each loop goes from 0 to 24 and back. After 1.5 seconds
    // the second loop is at its peak, and at the end x is 0, not the target of the tween.
    const Curve swing = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    const Tween tween = TweenAnchoredX(node, 24, 1).Ease(swing).Loops(2);
    driver.Wait(1.5f);
    tween.TogglePause();
    // Three seconds are more than the loop has left, so x would be back at 0 if the pause did not
    // hold.
    driver.Wait(3);
    EXPECT_NEAR(x, 24, kClose);
    tween.TogglePause();
    driver.Wait(0.5f);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Animation, APathIsWalkedAtAnEvenPaceToItsLastPoint) {
    // The way is 100 + 300 = 400 long, so half the time leads to 200. Equal time for each section
    // would give 100.
    TweenLocalPath(node, {{100, 0}, {400, 0}}, 1).Ease(Easing::Linear);
    driver.Wait(0.5f);
    EXPECT_NEAR(x, 200, 2);
    driver.Wait(0.5f);
    EXPECT_EQ(x, 400);
}

TEST_F(Animation, AnAnimatorParksPlaysAndMovesOnToItsNextState) {
    auto& animator = node.Add<Animator>();
    animator.AddState("Appear", Clip().Key(node, Property::X, {{0, -50}, {1, 0}}), "Idle");
    animator.AddLoop("Idle", Clip().Track(node, Property::Rotation, Curve::Linear({{0, 0}, {1, 360}})));
    // Parked, the animator holds the first pose of the state: after a second x is still at -50.
    animator.Park("Appear");
    driver.Wait(1);
    EXPECT_EQ(x, -50);

    animator.Restart("Appear");
    // Appear takes 1 second, which leaves 1.5 for Idle: one full turn and a half, so 180 degrees.
    // The tolerance of 7 allows for one frame, which turns the node by 6.
    driver.Wait(2.5f);
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(node.Rotation, 180, 7);
}

TEST_F(Animation, ASkeletonReportsEachEndAndFindsItsSetupPoseAgain) {
    auto& skeleton = node.Add<Skeleton>();
    Node& arm = skeleton.AddBone("arm", {5, 0});
    const Image& hand = skeleton.AddSlot("hand", arm);
    skeleton.AddSkin("2", {{"hand", std::make_shared<SpriteFrame>(SpriteFrame{.Size = {0, 30}})}});
    skeleton.AddAnimation(
        "Open",
        Clip().Key(arm, Property::X, {{0, 5}, {0.5f, 40}}).Key(hand.GetNode(), Property::Alpha, {{0, 0}}));
    skeleton.AddAnimation("Idle", Clip().Lasting(1));
    std::vector<std::string> ended;
    skeleton.OnComplete.Add([&](const std::string& name) { ended.push_back(name); });

    skeleton.SetSkin("2");
    skeleton.Play("Open", false);
    skeleton.Queue("Idle", true);
    // Open ends with its last key at 0.5 seconds, and the loop of Idle then reports each round, at
    // 1.5 and 2.5. The fourth end would come at 3.5.
    driver.Wait(2.7f);
    EXPECT_THAT(ended, ElementsAre("Open", "Idle", "Idle"));
    // Idle has no track for the arm, so the arm keeps the last value of Open.
    EXPECT_EQ(arm.AnchoredPosition.x, 40);
    EXPECT_EQ(hand.GetNode().Size().y, 30);

    skeleton.SetToSetupPose();
    EXPECT_EQ(arm.AnchoredPosition.x, 5);
    EXPECT_EQ(hand.Tint.a, 1);
}

TEST_F(Animation, ParticlesReportTheirStopOnceWhenTheLastChildHasRunOut) {
    auto& head = node.Add<ParticleSystem>(ParticleSettings{.Duration = 0.1f, .Burst = 5, .Lifetime = 0.2f});
    auto& child =
        node.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{.PerSecond = 20, .Lifetime = 0.5f});
    int stops = 0;
    head.ReportStop = true;
    head.OnStopped.Add([&] { ++stops; });

    head.Play();
    driver.Frames();
    EXPECT_EQ(head.ParticleCount(), 5);
    // The burst is long gone by now, but the child still has particles, and these hold back the
    // report of the head.
    driver.Wait(1.2f);
    EXPECT_GT(child.ParticleCount(), 0);
    EXPECT_EQ(stops, 0);
    driver.Wait(1);
    EXPECT_EQ(stops, 1);

    // Played and stopped within the same frame, the system adds no second report.
    head.Play();
    head.Stop();
    driver.Wait(2);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace quintrel
