/*
 * Checks on which frames routines wake and that they end with their object or their handle. The
 * stepper writes down the frame count at each stop, so the expected lists are frame numbers at 60
 * frames a second.
 */
#include <gmock/gmock.h>

#include "Support/Driver.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

struct Stepper : Component {
    std::vector<std::int64_t> FramesSeen;

    void Mark() { FramesSeen.push_back(App().FrameCount()); }

    Routine Inner() {
        co_await Frames(3);
        Mark();
    }

    Routine EveryKindOfWait() {
        Mark();
        co_await Seconds(0.5f);
        Mark();
        co_await Inner();
        // A condition that already holds costs no frame, which is why 33 appears twice in the
        // expected list.
        co_await Until([] { return true; });
        Mark();
        co_await Until([] { return App().FrameCount() >= 40; });
        Mark();
    }

    Routine EndFromInside(std::function<void(Stepper&)> end) {
        co_await NextFrame();
        // The ending strikes while the routine itself is running. The code up to the next wait
        // still runs, so the component must remain usable until then; only the resumption must not
        // come.
        end(*this);
        Mark();
        co_await NextFrame();
        ADD_FAILURE() << "it went on";
    }
};

TEST(Routine, RunsAtOnceAndWakesOnTheRightFrames) {
    Driver driver;
    auto& stepper = driver.Canvas().Add<Stepper>();
    stepper.StartRoutine(stepper.EveryKindOfWait());
    driver.Wait(1);
    // Starts at once on frame 0, half a second makes 30, the inner routine adds 3, and the last
    // condition holds at 40.
    EXPECT_THAT(stepper.FramesSeen, ElementsAre(0, 30, 33, 33, 40));
}

TEST(Routine, EndsWithItsObjectAlsoFromInside) {
    const std::function<void(Stepper&)> endings[] = {
        [](Stepper& self) { self.StopAllRoutines(); },
        [](Stepper& self) { self.GetNode().SetActive(false).SetActive(true); },
        [](Stepper& self) { self.GetNode().Parent()->SetActive(false); },
        [](Stepper& self) { self.GetNode().Destroy(); },
        [](Stepper& self) { self.Destroy(); },
    };
    Driver driver;
    for (const auto& end : endings) {
        // Each ending gets a fresh pair of nodes, because most of them switch off or destroy what
        // they are given.
        auto& stepper = driver.Canvas().AddChild("Parent").AddChild("Child").Add<Stepper>();
        bool ran = false;
        stepper.StartRoutine(stepper.EndFromInside([&](Stepper& self) {
            ran = true;
            end(self);
        }));
        driver.Frames(3);
        EXPECT_TRUE(ran);
    }
}

TEST(Routine, ARepeatingCallGoesOnUntilItsHandleStopsIt) {
    Driver driver;
    auto& stepper = driver.Canvas().Add<Stepper>();
    const RoutineHandle handle = stepper.InvokeRepeating(1, 0.5f, [&] { stepper.Mark(); });
    driver.Wait(2.2f);
    handle.Stop();
    driver.Wait(1);
    // The first call comes after 1 second and the others every 30 frames. The handle stops at 2.2
    // seconds, about frame 132, before the call due at 150.
    EXPECT_THAT(stepper.FramesSeen, ElementsAre(60, 90, 120));
}

}  // namespace
}  // namespace quintrel
