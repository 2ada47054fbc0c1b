// Runs an application with no window, on a virtual clock, and works it by real pointer events.
//
// Things on screen are named as a player or a builder would name them: by the words on them, or by
// the name of their object. "SettingPanel/Close" is the "Close" somewhere within "SettingPanel".
// A wait that runs out throws, which fails the test with a list of what was on screen.
#pragma once

#include <chrono>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Ui/Pointer.h"
#include "Support/ScratchFolder.h"

namespace quintrel {

class Label;

class Driver {
public:
    static constexpr float kFrameTime = 1.0f / 60;
    /// Seconds of game time.
    static constexpr float kPatience = 20;

    /// An application whose only scene is an empty interface.
    Driver();
    virtual ~Driver() = default;

    /// The root of the interface.
    static Node& Canvas();
    ManualClock& WallClock() const { return *mClock; }
    LogCapture& Log() { return mLog; }
    const std::filesystem::path& DataFolder() const { return mSetup.DataFolder; }

    // Time

    void Frames(int count = 1);
    /// The longest that one frame has taken in real time since the last call: what a player would feel
    /// of a wait inside the game.
    std::chrono::milliseconds TakeLongestFrame();
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    /// Until it can be seen.
    Node& WaitFor(std::string_view target);
    void WaitUntilGone(std::string_view target);

    // Looking

    /// The topmost match that is active, on screen and not faded out, though it may be covered.
    Node* Find(std::string_view target) const;
    bool Sees(std::string_view target) const { return Find(target) != nullptr; }
    bool CanTap(std::string_view target) const { return FindTappable(target) != nullptr; }
    /// The labels that Find would match, back to front.
    static std::vector<Label*> VisibleLabels();
    /// Every control that a tap would reach, topmost first.
    static std::vector<Node*> TappableControls();
    std::string DescribeScreen() const;
    /// Draws the last frame with real GL, as a window that has shown it for a while would.
    static Picture Screenshot();

    // Touching. Screen points are window pixels from the lower left.

    static Vec2 CentreOf(const Node& node);
    /// Waits until a tap on it would reach it, then taps.
    void Tap(std::string_view target);
    void Tap(const Node& node) { TapAt(CentreOf(node)); }
    /// Presses on one frame and releases on the next, whatever is there.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 by, int frames = 12);
    void Wheel(Vec2 point, float notches);
    void Type(std::string text);
    void Press(Key key);
    void Resize(Vec2i pixels);

    /// Quits as closing the window does, and starts anew on the same data folder.
    void Restart();
    /// Quits, and stays closed until Open.
    void Close();
    void Open();

protected:
    /// For a driver that fills in mSetup and then calls Open itself.
    struct Unopened {};
    explicit Driver(Unopened, std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>());

    /// Runs on a new application, before its first scene.
    virtual void OnOpening() {}
    virtual void AfterFrame() {}
    /// Whether a label says that.
    virtual bool Reads(const Label& label, std::string_view words) const;
    /// Whether a control, though it can be hit, would do nothing yet.
    virtual bool IsBusy(const Node& /*control*/) const { return false; }

    ApplicationSetup mSetup;

private:
    bool Matches(const Node& node, std::string_view target) const;
    Node* FindTappable(std::string_view target) const;

    LogCapture mLog;
    ScratchFolder mFolder;
    std::shared_ptr<ManualClock> mClock;
    std::unique_ptr<Application> mApp;
    std::chrono::steady_clock::duration mLongestFrame{};
};

}  // namespace quintrel
