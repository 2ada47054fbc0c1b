/*
 * Plays the game as a person would: it runs the application frame by frame, finds what is on the
 * screen by name or text, and feeds taps, drags and keys into the input. Opening creates the
 * application from mSetup, so a change to the setup takes hold at the next opening. Searches start
 * from the visible nodes, topmost first, and a tap also asks that the control could be reached.
 * Gestures push their input and then run frames, so the game has dealt with it when they return.
 */
#include "Support/Driver.h"

#include <thread>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Label.h"

namespace quintrel {
namespace {

/// Topmost first.
std::vector<Node*> VisibleNodes() {
    constexpr float kFaintest = 0.05f, kSmallestPixels = 1;
    std::vector<Node*> nodes;
    // Without a main camera nothing is visible, so searches come back empty.
    if (!Camera::Main()) return nodes;
    for (const auto& [node, around] : Camera::Main()->See()) {
        // The rectangle is grown before the test, so a node just outside the clip still counts.
        const Rect bounds = around.ToScreen.Bounds(node->LocalRect().Grown(Vec2{8}));
        if (around.Tint.a >= kFaintest && bounds.Overlaps(around.Clip) &&
            bounds.Height() >= kSmallestPixels) {
            nodes.push_back(node);
        }
    }
    std::ranges::reverse(nodes);
    return nodes;
}

/// The control at or above the node, if a tap on the node would work it.
Node* ReachableControl(Node& node) {
    const auto controlOf = [](Node* at) {
        while (at && !at->Get<PointerHandler>()) at = at->Parent();
        return at;
    };
    Node* control = controlOf(&node);
    // The hit test at the node's centre must lead to the same control. If something else lies over
    // it, the tap would go there instead.
    if (!control || control != controlOf(Input::HitTest(Driver::CentreOf(node)))) return nullptr;
    const auto* button = control->Get<Button>();
    return !button || button->IsInteractable() ? control : nullptr;
}

}  // namespace

// Prepares the setup without opening, so it can still be changed before Open. The seed is fixed,
// so chance falls the same way on each run.
Driver::Driver(Unopened, std::shared_ptr<ManualClock> clock) : mClock(std::move(clock)) {
    mSetup = {.DataFolder = mFolder / "data",
              .AssetFolder = QUINTREL_PACKED_ASSETS,
              .PackagedFolder = mFolder / "packaged",
              .ContentFolder = QUINTREL_CONTENT_TREE,
              .WallClock = mClock,
              .Seed = 1};
}

Driver::Driver() : Driver(Unopened{}) {
    mSetup.Scenes = {{.Build = RootCanvas::AddTo}};
    Open();
}

void Driver::Open() {
    auto app = Application::Create(mSetup);
    if (!app) throw std::runtime_error(app.Error());
    mApp = std::move(*app);
    // The application exists here but no scene is loaded yet, so this hook acts before the first
    // scene is built.
    OnOpening();
    mApp->LoadScene(0);
}

void Driver::Close() {
    mApp->Quit();
    mApp.reset();
}

void Driver::Restart() {
    Close();
    Open();
}

// Needs a main camera with a subject, so a scene must have been loaded.
Node& Driver::Canvas() {
    return *Camera::Main()->Subject;
}

// The game is told that kFrameTime has passed however long the frame took, so its course does not
// hang on the speed of the machine. The real time is measured apart from that.
void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        mApp->RunFrame(kFrameTime);
        mLongestFrame = std::max(mLongestFrame, std::chrono::steady_clock::now() - start);
        AfterFrame();
    }
}

// Sets the record back to zero, so each call covers the frames since the last one. Parts of a
// millisecond are dropped: 16.9 gives 16.
std::chrono::milliseconds Driver::TakeLongestFrame() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::exchange(mLongestFrame, {}));
}

void Driver::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

// The condition is tested before each frame and once more after the last. If it holds at once no
// frame runs, and patience for 10 frames throws after the tenth.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    for (auto left = std::lround(patience / kFrameTime); !condition(); --left) {
        if (left == 0)
            throw std::runtime_error(fmt::format("Waited in vain for {}.\n{}", what, DescribeScreen()));
        Frames();
    }
}

Node& Driver::WaitFor(std::string_view target) {
    WaitUntil([&] { return Sees(target); }, fmt::format("\"{}\"", target));
    return *Find(target);
}

void Driver::WaitUntilGone(std::string_view target) {
    WaitUntil([&] { return !Sees(target); }, fmt::format("\"{}\" to go", target));
}

bool Driver::Reads(const Label& label, std::string_view words) const {
    return label.Text == words;
}

// The whole target is tried first, so a label that reads "1/5" can be found by its text. Otherwise
// the part after the first slash must match this node and the part before it must name some node
// above: "Shop/Buy" finds Buy at whatever depth under Shop. With more slashes each earlier part
// has to name an ancestor, in whatever order.
bool Driver::Matches(const Node& node, std::string_view target) const {
    const auto* label = node.Get<Label>();
    if (node.Name == target || (label && Reads(*label, target))) return true;
    const auto slash = target.find('/');
    if (slash == target.npos || !Matches(node, target.substr(slash + 1))) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->Name == target.substr(0, slash)) return true;
    }
    return false;
}

Node* Driver::Find(std::string_view target) const {
    for (Node* node : VisibleNodes()) {
        if (Matches(*node, target)) return node;
    }
    return nullptr;
}

// Passes over matches that a tap would not work, so a covered or disabled one does not hide a
// usable one further down.
Node* Driver::FindTappable(std::string_view target) const {
    for (Node* node : VisibleNodes()) {
        if (Matches(*node, target) && ReachableControl(*node) && !IsBusy(*node)) return node;
    }
    return nullptr;
}

std::vector<Label*> Driver::VisibleLabels() {
    std::vector<Label*> labels;
    for (const Node* node : VisibleNodes()) {
        auto* label = node->Get<Label>();
        // Inserting at the front undoes the topmost-first order, so the labels run from back to
        // front.
        if (label && label->IsEnabled() && !label->Text.empty()) labels.insert(labels.begin(), label);
    }
    return labels;
}

std::vector<Node*> Driver::TappableControls() {
    std::vector<Node*> controls = VisibleNodes();
    std::erase_if(controls,
                  [](Node* node) { return !node->Get<PointerHandler>() || !ReachableControl(*node); });
    return controls;
}

std::string Driver::DescribeScreen() const {
    std::string text = "On screen:\n";
    for (const Label* label : VisibleLabels())
        text += fmt::format("  \"{}\" at {}\n", label->Text, label->GetNode().Path());
    text += "Can be tapped:\n";
    for (const Node* node : TappableControls()) text += fmt::format("  {}\n", node->Path());
    return text + fmt::format("Problems logged:\n  {}", fmt::join(mLog.Problems(), "\n  "));
}

Picture Driver::Screenshot() {
    // The hidden window is opened on the first call and shared by later ones.
    static auto window = Window::Open({.Title = "Screenshot", .Size = {64, 64}, .Hidden = true});
    if (!window) throw std::runtime_error(window.Error());
    // As a window that has shown the frame for a while draws it: a still screen beneath a dialog from the
    // copy that it keeps, which must look as it did when drawn whole.
    constexpr int kFramesToKeepTheStillScreen = 3;
    for (int frame = 1; frame < kFramesToKeepTheStillScreen; ++frame) (*window)->Capture(App().GetDrawList());
    // And once the pieces of pages that it draws finer than their pages are held have come, as they do
    // within some frames.
    constexpr int kMostFramesForPieces = 120;
    constexpr auto kFrame = std::chrono::milliseconds(5);
    // Waits 120 times 5 ms at most, about 0.6 seconds besides the drawing, and then takes the
    // picture as it is.
    for (int frame = 0; frame < kMostFramesForPieces && !(*window)->PiecesSettled(); ++frame) {
        std::this_thread::sleep_for(kFrame);
        (*window)->Capture(App().GetDrawList());
    }
    return (*window)->Capture(App().GetDrawList());
}

Vec2 Driver::CentreOf(const Node& node) {
    return Camera::Main()->WorldToScreen(node.ToWorld() * node.LocalRect().Centre());
}

void Driver::Tap(std::string_view target) {
    // It must be there for two frames running and hold still, or the release might miss it.
    constexpr float kStillPixels = 2;
    std::optional<Vec2> place;
    const auto ready = [&] {
        const Node* node = FindTappable(target);
        // Keeps the new centre and hands back the one before. A frame without the node empties the
        // place, so two sightings in a row are needed.
        const auto before = std::exchange(place, node ? std::optional(CentreOf(*node)) : std::nullopt);
        return before && place && glm::distance(*before, *place) < kStillPixels;
    };
    WaitUntil(ready, fmt::format("a chance to tap \"{}\"", target));
    TapAt(*place);
}

void Driver::TapAt(Vec2 point) {
    App().GetInput().Push(Input::Press{point});
    Frames();
    App().GetInput().Push(Input::Release{point});
    Frames();
}

// With four frames the moves reach 25, 50, 75 and 100 percent of the way. A frame runs after each,
// so the pointer is at its end before the release.
void Driver::Drag(Vec2 from, Vec2 by, int frames) {
    App().GetInput().Push(Input::Press{from});
    for (int frame = 1; frame <= frames; ++frame) {
        Frames();
        App().GetInput().Push(
            Input::Move{from + by * static_cast<float>(frame) / static_cast<float>(frames)});
    }
    Frames();
    App().GetInput().Push(Input::Release{from + by});
    Frames();
}

void Driver::Wheel(Vec2 point, float notches) {
    App().GetInput().Push(Input::Wheel{point, notches});
    Frames();
}

void Driver::Type(std::string text) {
    App().GetInput().Push(Input::Text{std::move(text)});
    Frames();
}

void Driver::Press(Key key) {
    App().GetInput().Push(key);
    Frames();
}

void Driver::Resize(Vec2i pixels) {
    // The setup is changed as well, so the size lasts through a Restart.
    mSetup.ScreenSize = pixels;
    App().SetScreenSize(pixels);
    Frames();
}

}  // namespace quintrel
