/*
 * Drives buttons, a scroll view, a row layout and bare nodes through a simulated window and checks
 * where they end up and who gets a tap. The fixture's canvas belongs to its driver, and buttons
 * made with AddButton add their names to one click list, which the tests read back after input.
 * Taps and drags are given in window pixels but nodes are placed in canvas units, two to a pixel
 * at 540 by 960.
 */
#include <gmock/gmock.h>

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

// In pixels, half of 540 by 960, so a button at position zero of the canvas lies under it.
const Vec2 kMiddle{270, 480};

struct Controls : testing::Test {
    Driver driver;
    // Initialised from the driver, so it has to stay declared after it.
    Node& canvas = driver.Canvas();
    std::vector<std::string> clicks;

    Node& AddButton(Node& parent, const std::string& name, Vec2 position = Vec2{0}) {
        Node& node = parent.AddChild(name, position, {200, 200});
        node.Add<Button>().OnClick.Add([this, name] { clicks.push_back(name); });
        return node;
    }

    // Empties the list as it returns it. The result therefore also holds clicks made since the
    // last call, such as by a drag before this tap.
    std::vector<std::string> ClicksOfATap() {
        driver.TapAt(kMiddle);
        return std::exchange(clicks, {});
    }
};

TEST_F(Controls, TheInterfaceGrowsOnItsLongerAxisAndIsTwoWorldUnitsHigh) {
    const Node& corner = canvas.AddChild("Corner").SetAnchor(Anchor::TopRight);
    // The larger of the two ratios to 1080 by 1920 wins: 768 by 1024 takes 1920 / 1024 = 1.875 and
    // becomes 1440 wide.
    const std::pair<Vec2i, Vec2> shapes[] = {
        {{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{768, 1024}, {1440, 1920}}};
    for (const auto& [pixels, units] : shapes) {
        driver.Resize(pixels);
        EXPECT_EQ(canvas.Size(), units);
        EXPECT_NEAR(corner.WorldPosition().y, 1, 1e-5f);
        EXPECT_LT(glm::distance(driver.CentreOf(corner), Vec2(pixels)), 0.01f);
    }
}

TEST_F(Controls, ChangingParentCanKeepTheWorldPlacement) {
    Node& turned = canvas.AddChild("Turned", {100, 50}, {300, 300}).SetScale(0.5f);
    turned.Rotation = 30;
    Node& ball = turned.AddChild("Ball", {40, 0}).SetAnchor(Anchor::Bottom);
    const Vec2 before = ball.WorldPosition();
    ball.SetParent(canvas, Keep::World);
    EXPECT_LT(glm::distance(ball.WorldPosition(), before), 1e-5f);
    // What the ball inherited from its old parent is now written into its own fields.
    EXPECT_NEAR(ball.Scale.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ball.Rotation, 30, 1e-3f);
}

TEST_F(Controls, ATapGoesToWhatIsOnTopAndTakesIt) {
    Node& early = AddButton(canvas, "early");
    // The holder lies 300 to the right and its button 300 back to the left, so both buttons are
    // under the middle.
    Node& holder = canvas.AddChild("Holder", {300, 0}, {100, 100});
    AddButton(holder, "late", {-300, 0});
    auto& group = holder.Add<CanvasGroup>();
    EXPECT_THAT(ClicksOfATap(), ElementsAre("late"));

    group.Interactable = false;
    EXPECT_THAT(ClicksOfATap(), ElementsAre());
    // A group that is not interactable still stops the tap; only without blocking does it fall
    // through.
    group.BlocksRaycasts = false;
    EXPECT_THAT(ClicksOfATap(), ElementsAre("early"));
    group.Interactable = group.BlocksRaycasts = true;

    // The holder is 100 wide around x 300 and the late button 200 wide around x 0, so the mask
    // cuts it off entirely.
    auto& mask = holder.Add<Mask>();
    EXPECT_THAT(ClicksOfATap(), ElementsAre("early"));
    mask.SetEnabled(false);
    early.Add<Canvas>(1);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("early"));
}

TEST_F(Controls, AReleaseElsewhereOrASecondFingerIsNoClick) {
    AddButton(canvas, "button");
    driver.Drag(kMiddle, {0, 200});
    App().GetInput().MultiTouchEnabled = false;
    // Finger 1 stays down during the next tap, which is ignored until the release below.
    App().GetInput().Push(Input::Press{{0, 0}, 1});
    EXPECT_THAT(ClicksOfATap(), ElementsAre());
    App().GetInput().Push(Input::Release{{0, 0}, 1});
    EXPECT_THAT(ClicksOfATap(), ElementsAre("button"));
}

TEST_F(Controls, AScrollViewGlidesSpringsBackRollsAndSwallowsTheClick) {
    auto& view = canvas.AddChild("View", Vec2{0}, {600, 600}).Add<ScrollView>();
    view.Content = &view.GetNode()
                        .AddChild("Content", Vec2{0}, {600, 3000})
                        .SetAnchor(Anchor::Top)
                        .SetPivot(Anchor::Top);
    AddButton(*view.Content, "row", {0, -300}).SetAnchor(Anchor::Top);
    // A reference, so it follows the content from here on.
    const float& scrolled = view.Content->AnchoredPosition.y;

    driver.Drag(kMiddle, {0, -100});
    EXPECT_LT(scrolled, -20);
    driver.Wait(1);
    EXPECT_NEAR(scrolled, 0, 0.01f);

    driver.Drag(kMiddle, {0, 100});
    const float released = scrolled;
    driver.Wait(4);
    EXPECT_GT(scrolled, released + 200);
    EXPECT_FALSE(view.IsMoving());

    driver.Wheel(kMiddle, -100);
    driver.Wait(1);
    // The end of the range: 3000 of content less 600 of view.
    EXPECT_NEAR(scrolled, 2400, 0.01f);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Controls, ARowCentresItsActiveChildrenAtTheirPreferredSizes) {
    Node& row = canvas.AddChild("Row", Vec2{0}, {1000, 100});
    row.Add<LinearLayout>(LinearLayout::Direction::Row, 20);
    const Node& first = row.AddChild("First", Vec2{0}, {100, 50});
    row.AddChild("Off", Vec2{0}, {500, 50}).SetActive(false);
    Node& last = row.AddChild("Last");
    last.Add<LayoutElement>().Preferred = {200, 80};
    driver.Frames();
    // 100 + 20 + 200 = 320 wide, so the row starts at -160: the first centre is at -160 + 50, the
    // last at 160 - 100.
    EXPECT_EQ(first.LocalPosition(), Vec2(-110, 0));
    EXPECT_EQ(last.LocalPosition(), Vec2(60, 0));
}

TEST_F(Controls, AStillScreenYieldsEqualDrawLists) {
    auto& fill = canvas.AddChild("Fill", Vec2{0}, {100, 100}).Add<ColorFill>(kWhite);
    driver.Frames();
    // A copy, because the app's own list changes with later frames.
    const DrawList before = App().GetDrawList();
    driver.Frames();
    EXPECT_TRUE(App().GetDrawList() == before);
    fill.Tint.a = 0.5f;
    driver.Frames();
    EXPECT_FALSE(App().GetDrawList() == before);
}

}  // namespace
}  // namespace quintrel
