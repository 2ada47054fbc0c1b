// A screen at rest is drawn at the resting rate; whatever the player does or may follow has the full rate.
#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Input.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

constexpr float kFullPeriod = 1.0f / 60;
/// Longer than anything needs to come to rest.
constexpr float kLong = 10;

/// An interface with a screen on show that may rest.
struct Pace : testing::Test {
    // Has to stay ahead of pace, since members are built in this order and the reference is taken
    // from the running application.
    Driver driver;
    FramePace& pace = App().GetPace();

    // The first argument says whether the screen may rest, the second adds it to the count or
    // takes it away. Without this one no test here would come to rest.
    Pace() { pace.CountScreen(true, +1); }

    /// Runs the frames after which a screen untouched rests, and answers whether it does.
    bool RestsAfterAWhile() {
        // The extra 0.1 seconds carry the wait past the threshold, so rounding to whole frames
        // does not decide the answer.
        driver.Wait(FramePace::kStillBeforeRest + 0.1f);
        return pace.IsResting();
    }
};

TEST_F(Pace, AScreenRestsUntouchedAndInputOrARestlessScreenBringsTheFullRateBackAtOnce) {
    driver.Wait(FramePace::kStillBeforeRest - 0.1f);
    EXPECT_FALSE(pace.IsResting());
    EXPECT_TRUE(RestsAfterAWhile());

    App().GetInput().Push(Input::Move{{10, 10}});
    // No time has passed, so only the waiting input can make the frame due.
    EXPECT_TRUE(App().IsFrameDue(0)) << "input that waits has its frame at the next wake-up";
    driver.Frames();
    EXPECT_FALSE(pace.IsResting());

    ASSERT_TRUE(RestsAfterAWhile());
    // One screen that may not rest outweighs one that may. Both remain counted until each is taken
    // away with its own flag, and with none left the pace stays full.
    pace.CountScreen(false, +1);
    EXPECT_FALSE(pace.IsResting()) << "a screen that may not rest opens over it";
    EXPECT_FALSE(RestsAfterAWhile());
    pace.CountScreen(false, -1);
    EXPECT_TRUE(RestsAfterAWhile());
    pace.CountScreen(true, -1);
    EXPECT_FALSE(RestsAfterAWhile()) << "nothing on show says that it may rest";
}

TEST_F(Pace, LoopsAndAmbientTweensMayRestWhatPlaysOnceMayNot) {
    struct Motion {
        std::string_view Name;
        std::function<void(Node&)> Start;
        bool Rests;
    };
    // The clip lasts 10 seconds, so a motion that plays once is still under way when the pace is
    // asked.
    const auto sway = [](Node& node) { return Clip().Key(node, Property::Y, {{0, 0}, {kLong, 16}}); };
    const auto animator = [&](bool loop) {
        // The flag is copied because it is a parameter of the outer lambda, which has returned by
        // the time the motion starts. The clip maker lives in the test body and may be held by
        // reference.
        return [&, loop](Node& node) {
            auto& animator = node.Add<Animator>();
            loop ? animator.AddLoop("Sway", sway(node)) : animator.AddState("Sway", sway(node));
            animator.Play("Sway");
        };
    };
    const auto skeleton = [&](bool loop) {
        return [&, loop](Node& node) {
            auto& skeleton = node.Add<Skeleton>();
            skeleton.AddAnimation("Sway", sway(node));
            skeleton.Play("Sway", loop);
        };
    };
    const auto particles = [](ParticleSettings settings) {
        return [settings](Node& node) { node.Add<ParticleSystem>(settings).Play(); };
    };
    // The last field says whether the pace may rest while the motion runs. The pairs differ mainly
    // in whether the motion repeats; a tween that plays once needs the ambient mark to allow rest.
    const std::vector<Motion> motions{
        {"a looping state", animator(true), true},
        {"a state that plays once", animator(false), false},
        {"a skeleton's loop", skeleton(true), true},
        {"a skeleton's animation that plays once", skeleton(false), false},
        {"looping twinkles", particles({.Loop = true, .PerSecond = 4, .Lifetime = 1}), true},
        {"a burst", particles({.Duration = 0.1f, .Burst = 5, .Lifetime = kLong}), false},
        {"a tween", [](Node& node) { TweenAnchoredX(node, 100, kLong); }, false},
        {"an ambient tween", [](Node& node) { TweenAnchoredX(node, 100, kLong).Ambient(); }, true},
    };
    for (const Motion& motion : motions) {
        // Each motion gets a node of its own under its name, which is also what a failure prints.
        Node& node = Driver::Canvas().AddChild(std::string(motion.Name));
        motion.Start(node);
        EXPECT_EQ(RestsAfterAWhile(), motion.Rests) << motion.Name;
        node.Destroy();
        // A destroyed node goes at the end of a frame, so this frame clears the motion away before
        // the next one is judged.
        driver.Frames();
    }
}

TEST(PaceTiming, AtRestAFrameRunsOnTheWakeUpNearestTheRestingPeriod) {
    // This pace stands alone, without an application: the test hands it the length of each frame
    // and the time since the last one, so fractions of a period can be tried exactly.
    FramePace pace;
    pace.CountScreen(true, +1);
    RenderSettings settings;
    EXPECT_TRUE(pace.IsDue(kFullPeriod / 2, settings)) << "at the full rate every wake-up runs a frame";
    pace.EndFrame(kFullPeriod);
    pace.EndFrame(FramePace::kStillBeforeRest);
    ASSERT_TRUE(pace.IsResting());

    // At half the target rate a resting frame spans two wake-ups. One period is too early, while
    // 1.6 is nearer to 2 than to 1 and has to count; waiting for the full 2 would lose a whole
    // wake-up to a little jitter.
    ASSERT_EQ(settings.TargetFrameRate, 2 * settings.RestingFrameRate);
    EXPECT_FALSE(pace.IsDue(kFullPeriod, settings));
    EXPECT_TRUE(pace.IsDue(1.6f * kFullPeriod, settings)) << "a wake-up that comes a little early";
    EXPECT_TRUE(pace.IsDue(2 * kFullPeriod, settings));
    // The pace still rests here, yet half a period is enough for a frame: a resting rate of 0, or
    // one not below the target, slows nothing down.
    for (const int resting : {0, 60, 90}) {
        settings.RestingFrameRate = resting;
        EXPECT_TRUE(pace.IsDue(kFullPeriod / 2, settings)) << "no resting rate below the target: " << resting;
    }
    // Ends the rest by itself, with no frame run in between.
    pace.Stir();
    EXPECT_FALSE(pace.IsResting());
}

}  // namespace
}  // namespace quintrel
