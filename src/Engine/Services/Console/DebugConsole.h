// The developer's console: a movable window of pages, which folds away into a small button. Put it on a
// node of the interface. It draws, and takes input over its own window, only while that node is active.
#pragma once

#include <map>

#include "Engine/Graphics/Visual.h"
#include "Engine/Services/Console/ConsoleUi.h"

namespace quintrel {

class Gui;

class DebugConsole : public Visual {
public:
    using Page = std::function<void(ConsoleUi&)>;

    /// The words on the button that brings the window back.
    static constexpr std::string_view kOpenButton = "Debug";

    DebugConsole();
    ~DebugConsole() override;

    /// Each part of a path such as "Quintrel/Cheat" is a row of tabs. The page scrolls when it is long.
    void RegisterPage(std::string path, Page page) { mPages[std::move(path)] = std::move(page); }
    /// It starts out hidden.
    void Show() { mShown = true; }
    void Hide() { mShown = false; }
    bool IsShown() const { return mShown; }

    /// The screen point of a widget; none while it is scrolled out of view. A widget is named by its
    /// words, a text field is named "Field", and "update coin/Set" is the "Set" in the row that opens with
    /// "update coin". `skip` passes over that many earlier widgets of the same name.
    std::optional<Vec2> Locate(std::string_view name, int skip = 0) const;
    /// Has that widget in view two frames later.
    void ScrollTo(std::string_view name, int skip = 0) { mUi.mWanted = IndexOf(name, skip); }

    void Draw(DrawList& list, const Surroundings& surroundings) override;

private:
    class Surface;

    void OnStart() override;
    void OnUpdate() override;
    void Describe();
    void DescribeOpenButton();
    void DescribeWindow();
    void DescribeTabs(const std::string& prefix);
    /// Lays the surface over the window that is being described.
    void CoverWindow();
    int IndexOf(std::string_view name, int skip) const;

    std::map<std::string, Page> mPages;
    std::unique_ptr<Gui> mGui;
    ConsoleUi mUi;
    Surface* mSurface = nullptr;
    bool mShown = false;
};

}  // namespace quintrel
