/*
 * Runs the console each frame and joins it to the engine's input and drawing. OnUpdate has Gui
 * make its passes, and each pass calls Describe, which rebuilds the widget list and draws either
 * the window or the small button. CoverWindow lays the Surface over whichever was drawn, and the
 * Surface hands input to Gui, where it waits for the next Run. IndexOf and Locate answer from the
 * list that the last pass left.
 */
#include "Engine/Services/Console/DebugConsole.h"

#include <imgui.h>

#include <set>

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Services/Console/Gui.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"

namespace quintrel {
namespace {

// Both start below the game's top row of buttons.
const ImVec2 kOpenButtonCorner{0, 300};
const ImVec2 kWindowCorner{60, 240};
const ImVec2 kWindowSize{960, 1200};

/// From the console's units to window pixels.
Affine ToScreen() {
    // Console y runs down from the top, window y up from the bottom. At a scale of 2 on a screen
    // 2400 high, (100, 50) becomes (200, 2300).
    const float scale = RootCanvas::PixelsPerUnit();
    return Affine::Of(Vec2(0, App().ScreenSize().y), 0, {scale, -scale});
}

Vec2 FromScreen(Vec2 point) {
    // Without an inverse, as at a scale of zero, the point comes back unchanged.
    return ToScreen().Inverse().value_or(Affine{}) * point;
}

}  // namespace

/// Lies over the console's window and catches the input that is meant for it.
class DebugConsole::Surface : public Component,
                              public PointerHandler,
                              public DragHandler,
                              public WheelHandler,
                              public KeyboardHandler {
public:
    explicit Surface(Gui& gui) : mGui(gui) {}

    /// In the console's units.
    Vec2 Centre{0};

    void OnPointerDown(const PointerEvent& event) override { SetPointer(event, true); }
    void OnPointerUp(const PointerEvent& event) override { SetPointer(event, false); }
    void OnBeginDrag(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override { mGui.MovePointer(FromScreen(event.Position)); }
    void OnEndDrag(const PointerEvent& /*event*/) override {}
    void OnWheel(float notches) override {
        // The library scrolls what the pointer is over, and the page fills the middle of the window.
        mGui.MovePointer(Centre);
        mGui.Roll(notches);
    }
    void OnText(std::string_view text) override { mGui.Type(text); }
    void OnKey(Key key) override { mGui.Press(key); }
    void OnKeyboardFocusLost() override {
        if (mGui.WantsKeyboard()) mGui.StopEditing();
    }

private:
    void SetPointer(const PointerEvent& event, bool down) {
        // The move is queued first, so the pass that sees the button change already has the
        // pointer in the right place.
        mGui.MovePointer(FromScreen(event.Position));
        mGui.SetPointerDown(down);
    }

    Gui& mGui;
};

DebugConsole::DebugConsole() = default;

DebugConsole::~DebugConsole() = default;

void DebugConsole::OnStart() {
    mGui = std::make_unique<Gui>();
    mSurface = &GetNode().AddChild("ConsoleWindow").Add<Surface>(*mGui);
}

void DebugConsole::OnUpdate() {
    const Vec2 screenSize = Vec2(App().ScreenSize()) / RootCanvas::PixelsPerUnit();
    mGui->Run(screenSize, App().DeltaTime(), [this] { Describe(); });

    Input& input = App().GetInput();
    // This is read after Run, so it reflects the pass just made. Focus is cleared only while the
    // surface holds it, so that another holder keeps its own.
    if (mGui->WantsKeyboard()) {
        input.SetKeyboardFocus(mSurface);
    } else if (input.KeyboardFocus() == mSurface) {
        input.SetKeyboardFocus(nullptr);
    }
}

void DebugConsole::Describe() {
    mUi.mWidgets.clear();
    mShown ? DescribeWindow() : DescribeOpenButton();
    // A request to scroll lasts for one pass. Left standing, it would pull the page back each time
    // the user scrolled away.
    mUi.mWanted = -1;
}

void DebugConsole::DescribeOpenButton() {
    ImGui::SetNextWindowPos(kOpenButtonCorner, ImGuiCond_Once);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImGui::GetStyle().FramePadding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2{});
    ImGui::Begin("Open", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    // Begin has already read both styles, so they are popped before the button is drawn. The zero
    // minimum lets the window shrink to the button.
    ImGui::PopStyleVar(2);
    if (mUi.Button(kOpenButton)) Show();
    CoverWindow();
    ImGui::End();
}

void DebugConsole::DescribeWindow() {
    ImGui::SetNextWindowPos(kWindowCorner, ImGuiCond_Once);
    ImGui::SetNextWindowSize(kWindowSize, ImGuiCond_Once);
    if (ImGui::Begin("Console", &mShown, ImGuiWindowFlags_NoCollapse)) DescribeTabs({});
    // This must stand between Begin and End, because it asks for the position and size of the
    // current window. The same holds for the button's window.
    CoverWindow();
    ImGui::End();
}

void DebugConsole::DescribeTabs(const std::string& prefix) {
    std::set<std::string> names;
    for (const auto& [path, page] : mPages) {
        // With no prefix, "Quintrel/Cheat" gives "Quintrel"; with the prefix "Quintrel/" it gives
        // "Cheat". When no slash follows, the count is huge and substr stops at the end. The set
        // merges pages that share a part.
        if (path.starts_with(prefix))
            names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
    }
    if (!ImGui::BeginTabBar("Pages")) return;
    for (const std::string& name : names) {
        const bool open = ImGui::BeginTabItem(name.c_str(), nullptr, ImGuiTabItemFlags_NoPushId);
        // Record reads the library's last item, so it must come before the tab's content. Closed
        // tabs are recorded too, so that they can be located.
        mUi.Record(name);
        if (!open) continue;

        ImGui::PushID(name.c_str());
        // A path that is no page itself is a folder, and its next part becomes a nested row of
        // tabs.
        if (const auto page = mPages.find(prefix + name); page == mPages.end()) {
            DescribeTabs(prefix + name + '/');
        } else {
            if (ImGui::BeginChild("Page")) page->second(mUi);
            // EndChild is due even when BeginChild returns false, whereas a tab item or tab bar is
            // ended only if it opened.
            ImGui::EndChild();
        }
        ImGui::PopID();
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

void DebugConsole::CoverWindow() {
    const ImVec2 corner = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    const Rect window{{corner.x, corner.y}, {corner.x + size.x, corner.y + size.y}};
    mSurface->Centre = window.Centre();

    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect screen = ToScreen().Bounds(window);
    const auto min = camera->ScreenToLocal(GetNode(), screen.Min),
               max = camera->ScreenToLocal(GetNode(), screen.Max);
    // If either corner cannot be converted, the surface keeps its earlier place and size.
    if (min && max) mSurface->GetNode().SetSize(*max - *min).SetLocalPosition((*min + *max) / 2.0f);
}

int DebugConsole::IndexOf(std::string_view name, int skip) const {
    for (int index = 0; index < Count(mUi.mWidgets); ++index) {
        const auto& widget = mUi.mWidgets[index];
        // The skip counts down on matches only: with a skip of 1, the first "Set" lowers it to 0
        // and the second is returned.
        if ((widget.Name == name || widget.RowName + '/' + widget.Name == name) && skip-- == 0) return index;
    }
    return -1;
}

std::optional<Vec2> DebugConsole::Locate(std::string_view name, int skip) const {
    const int index = IndexOf(name, skip);
    if (index < 0 || !IsActiveAndEnabled() || !mUi.mWidgets[index].Visible) return std::nullopt;
    return ToScreen() * mUi.mWidgets[index].Centre;
}

void DebugConsole::Draw(DrawList& list, const Surroundings& surroundings) {
    if (mGui) mGui->Draw(list, {ToScreen(), surroundings.Tint, surroundings.Clip});
}

}  // namespace quintrel
