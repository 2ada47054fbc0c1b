/*
 * Checks the game's helpers against a running world for delays, child lookup and pooling, and
 * without one for dates and text. The world's clock moves only through RunFrames, so a delay can
 * be pinned to an exact frame.
 */
#include "Data/DataFixture.h"
#include "Engine/Core/World.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

using namespace GameTool;
using GameToolTest = DataFixture;

TEST_F(GameToolTest, DelaysRunOnTimeOrAtOnceAndDieWithTheirObject) {
    Node& node = App().GetWorld().SceneRoot().AddChild("Owner");
    auto& owner = node.Add<Component>();
    std::string calls;
    const auto note = [&](char name) { return [&calls, name] { calls += name; }; };
    // A float delay counts seconds, an int counts frames, and no delay means the next frame. Zero
    // of either kind runs inside the call, which is why "ab" is there before any frame.
    StartDelayShow(owner, 9.0f, note('x'));
    StartDelayShow(owner, 0.45f, note('e'));
    StartDelayShow(owner, 2, note('d'));
    StartDelayShow(owner, note('c'));
    StartDelayShow(owner, 0.0f, note('a'));
    StartDelayShow(owner, 0, note('b'));
    for (const char* expected : {"ab", "abc", "abcd", "abcd", "abcd", "abcde"}) {
        EXPECT_EQ(calls, expected);
        RunFrames(1);
    }
    // The 106 frames in all would outlast the 9 seconds of 'x', but it dies with the deactivated
    // owner. 'f' is started afterwards and still runs.
    node.SetActive(false);
    StartDelayShow(owner, 1.0f, note('f'));
    RunFrames(100);
    EXPECT_EQ(calls, "abcdef");
}

TEST_F(GameToolTest, FindsChildrenAndPoolsViews) {
    Node& root = App().GetWorld().SceneRoot().AddChild("Root");
    Node& shelf = root.AddChild("Animation");
    shelf.AddChild("Icon");
    Node& icon = root.AddChild("Animation").AddChild("Icon");
    // Both nodes named "Animation" hold an "Icon", and the one under the later node is found.
    EXPECT_EQ(GetObjectByName(&root, "Icon"), &icon);

    std::vector<Component*> pool;
    const Template recipe{"View", [](Node& node) { node.Add<Component>(); }};
    Component* view = GetObjectFromPool(recipe, pool, root);
    ReturnObjectToPool(view, pool, shelf);
    EXPECT_FALSE(IsActive(&view->GetNode()));
    EXPECT_EQ(GetObjectFromPool(recipe, pool, root), view);
    EXPECT_TRUE(IsActive(&view->GetNode()) && view->GetNode().Parent() == &root);
    // The pool is empty again once the view is taken out, and an empty template cannot make a new
    // one.
    EXPECT_FALSE(GetObjectFromPool({}, pool, root));
}

TEST(GameTool, CountsDaysMonthsAndCalendarRows) {
    // Dates count, not hours: two hours across midnight make one day. Likewise May 2024 to
    // February 2025 is 12 + 2 - 5 = 9 months, whatever the day.
    EXPECT_EQ(GetDays({2025, 1, 1, 23}, {2025, 1, 2, 1}), 1);
    EXPECT_EQ(GetDays({1970, 1, 3}, {1970, 1, 1}), 3);
    EXPECT_EQ(GetMonths({2024, 5, 31}, {2025, 2, 1}), 9);
    EXPECT_FALSE(IsNewDay({2025, 1, 2}, {2025, 1, 1}));
    // Weeks start on Sunday. February 2026 does too, so 28 days fill 4 rows; August 2025 starts on
    // a Friday, and 5 blanks + 31 days = 36 need 6.
    EXPECT_EQ(GetWeekInMonth({2026, 2, 1}), 4);
    EXPECT_EQ(GetWeekInMonth({2025, 5, 1}), 5);
    EXPECT_EQ(GetWeekInMonth({2025, 8, 1}), 6);
    // All 64 flags are set, so the whole of February counts, including days after the 9th.
    EXPECT_EQ(GetChallengeCountInMonth({1970, 1, 1}, {1970, 2, 9}, BigNum("FFFFFFFFFFFFFFFF")), 28);
    EXPECT_EQ(GetReverseString("aé😀"), "😀éa");
}

}  // namespace
}  // namespace quintrel
