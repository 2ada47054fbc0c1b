/*
 * Tests a list that shows thirty rows through a few reused cells. The fixture builds the list as a
 * scene, counts the cells that the pool makes, and reads the rows in view from where the cells
 * stand rather than from the list's own account. Row n holds the number 100 + n, so an index
 * cannot be mistaken for its content. Timed scrolls are measured by counting short frames until
 * their callback is made.
 */
#include "Data/DataFixture.h"
#include "Engine/Ui/Canvas.h"
#include "RecycledList/RefreshScrollList.h"

namespace quintrel {
namespace {

// Seconds in a frame of a timed scroll. Measured times are multiples of it, so they are compared
// within three frames.
constexpr float kFrame = 0.01f;
constexpr auto kCentred = RecyclingList::ScrollMode::ToCenter;

/// Thirty rows, five of them in view.
class RecycledList : public DataFixture {
protected:
    // mList is null until Build has run, so Reload waits for the scene to load and a frame to
    // pass.
    RecycledList() {
        mSetup.Scenes = {{[this](Node& scene) { Build(RootCanvas::AddTo(scene)); }, {}}};
        Restart();
        mApp->LoadScene(0);
        RunFrames(1);
        mList->Reload();
    }

    void Build(Node& canvas) {
        auto& pool = canvas.Add<CellPool>();
        pool.Bank = &canvas.Add<LoopListBankBase>();
        std::vector<int> numbers;
        while (Count(numbers) < 30) numbers.push_back(100 + Count(numbers));
        pool.Bank->SetContents(numbers);
        // This runs when the pool makes a cell and not when it reuses one, so mCellsMade tells the
        // two apart.
        pool.ItemList = {{"Row", [this](Node& cell) {
                              cell.Add<ScrollIndexCallbackBase>();
                              ++mCellsMade;
                          }}};
        Node& view = canvas.AddChild("View", Vec2{0}, {400, 500});
        mList = &view.Add<RefreshScrollList>();
        mList->Content = &view.AddChild("Content");
        mList->eventHandler = &canvas.Add<CustomEventHandler>();
        mList->SetPool(pool);
    }

    /// What the cells hold, from the top of the view down.
    std::vector<int> Shown() const {
        std::map<float, int> byDepth;
        for (const auto& cell : mList->Content->Children()) {
            // Heights grow upwards, so the negated height sorts the topmost cell first, whatever
            // the order of the children.
            byDepth[-cell->WorldPosition().y] = cell->Get<ScrollIndexCallbackBase>()->ContentAs<int>();
        }
        std::vector<int> numbers;
        for (const auto& [depth, number] : byDepth) numbers.push_back(number);
        return numbers;
    }

    // Jumps to the first row, then scrolls to the other and counts frames until the callback. A
    // scroll that never ends gives up after 1000 frames and yields 10 seconds, which fails the
    // comparison instead of hanging.
    float SecondsToScroll(int from, int to) {
        mList->ScrollToCellImmidiate(from);
        bool done = false;
        mList->ScrollToCellWithinTime(from, to, 1, 0, kCentred, [&] { done = true; });
        int frames = 0;
        for (; !done && frames < 1000; ++frames) RunFrames(1, kFrame);
        return static_cast<float>(frames) * kFrame;
    }

    RefreshScrollList* mList = nullptr;
    int mCellsMade = 0;
};

using testing::ElementsAre;

TEST_F(RecycledList, ShowsTheRowsAroundACellAsNearAsTheEndsAllowAndReusesItsCells) {
    mList->ScrollToCellImmidiate(12);
    EXPECT_THAT(Shown(), ElementsAre(110, 111, 112, 113, 114));
    EXPECT_EQ(mList->ShownCell<ScrollIndexCallbackBase>(12)->GetNode().Name, "Row Cell 12");
    // Nothing lies below row 29 to bring it to the middle, so the last five rows are shown.
    mList->ScrollToCellImmidiate(29);
    EXPECT_THAT(Shown(), ElementsAre(125, 126, 127, 128, 129));
    mList->ReverseDirection = true;
    mList->Reload(3);
    EXPECT_THAT(Shown(), ElementsAre(107, 106, 105, 104, 103));
    EXPECT_EQ(mCellsMade, 5);
}

TEST_F(RecycledList, ATimedScrollLastsByItsLinesAndStopsAtAnEnd) {
    EXPECT_NEAR(SecondsToScroll(12, 4), 0.6f, 3 * kFrame);
    EXPECT_NEAR(mList->DistanceTo(4, kCentred), 0, 0.1f);
    EXPECT_NEAR(SecondsToScroll(4, 12), 0.6f, 3 * kFrame);
    EXPECT_NEAR(SecondsToScroll(7, 7), 0, 3 * kFrame);
    // Neither end row can be centred, so there is less to travel than 29 lines, and the scroll
    // must finish on meeting the end.
    EXPECT_LT(SecondsToScroll(29, 0), 1.65f);
    EXPECT_THAT(Shown(), ElementsAre(100, 101, 102, 103, 104));
}

TEST_F(RecycledList, AReplacedOrInvalidScrollNeverCallsBack) {
    const auto never = [] { ADD_FAILURE(); };
    mList->ScrollToCellWithinTime(0, 20, 1, 0, kCentred, never);
    RunFrames(2);
    // Replaces the scroll under way, whose callback would fail the test.
    SecondsToScroll(3, 5);
    // Rows run from 0 to 29, so 30 is the first index past the end.
    mList->ScrollToCellWithinTime(0, 30, 1, 0, kCentred, never);
    mList->ScrollToCellWithinTime(0, 3, 0, 0, kCentred, never);
    RunFrames(30);
    EXPECT_THAT(mLog.Problems(), ElementsAre("invalid index 30", "invalid time 0"));
}

TEST_F(RecycledList, ASidewaysDragGoesToThePagerAndAnUprightOneScrolls) {
    int relayed = 0;
    std::vector<bool> swipe;
    mList->eventHandler->OnMouseDrag.Add([&](const PointerEvent&) { ++relayed; });
    mList->OnSwipeEnable.Add([&](bool enabled) { swipe.push_back(enabled); });
    const auto drag = [&](Vec2 by) {
        const Vec2 from{270, 480};
        mList->OnBeginDrag({from, by});
        mList->OnDrag({from + by, by});
        mList->OnEndDrag({from + by, by});
    };
    drag({90, 60});
    EXPECT_TRUE(mList->IsOnBottom());
    drag({60, 90});
    EXPECT_FALSE(mList->IsOnBottom());
    EXPECT_EQ(relayed, 1);
    // The sideways drag reports true twice. The upright one reports false and then true, so
    // swiping is enabled again after it.
    EXPECT_THAT(swipe, ElementsAre(true, true, false, true));
}

}  // namespace
}  // namespace quintrel
