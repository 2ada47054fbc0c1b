/*
 * Checks that a nested log capture takes the lines for itself, that only warnings among them count
 * as problems, and that the outer capture takes over again once the inner one ends.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Log.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

TEST(Log, TheNewestCaptureGetsTheLinesAndTellsProblemsApart) {
    const LogCapture outer;
    {
        const LogCapture inner;
        LogInfo("level {}", 3);
        LogWarning("no sound");
        EXPECT_THAT(inner.Lines(), ElementsAre("level 3", "no sound"));
        EXPECT_THAT(inner.Problems(), ElementsAre("no sound"));
    }
    LogError("later");
    EXPECT_THAT(outer.Lines(), ElementsAre("later"));
}

}  // namespace
}  // namespace quintrel
