/*
 * Shows and hides a screen, and keeps the application's pace informed of which screens are active.
 * ShowUI activates the node and asks the display to prepare the atlas pages, UntilPagesAreUp waits
 * for those pages, and CloseUI hides the screen before it runs the close callback. ShowUI has to
 * come before the wait, since it decides whether there is anything to wait for.
 */
#include "UI/Base/BaseView.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Services/Resources.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UILoadingPanel.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

void BaseView::OnCreate() {
    if (!CurGroup) CurGroup = GetNode().Get<CanvasGroup>();
}

void BaseView::OnEnable() {
    // An override of MayRest must answer the same here and in OnDisable, or the +1 and the -1 are
    // counted under different flags.
    App().GetPace().CountScreen(MayRest(), +1);
}

void BaseView::OnDisable() {
    App().GetPace().CountScreen(MayRest(), -1);
}

void BaseView::ShowUI() {
    GetNode().SetActive(true);
    GameTool::SetGroupState(CurGroup, true);
    Display* screen = App().GetDisplay();
    // A screen shown beneath the loading screen, to be laid out there, is not drawn: its pages wait until
    // it opens for the player.
    const bool covered = UIManager::Exists() && Screens().LoadPanel && Screens().LoadPanel->IsShown();
    mPagesAsked = screen && !covered;
    if (!mPagesAsked) return;
    for (const std::string_view path : Atlases) {
        for (const TextureRef& page : App().GetResources().LoadAtlas(path).Pages()) screen->Prepare(page);
    }
}

Wait BaseView::UntilPagesAreUp() const {
    const double since = App().Time();
    return Until([this, since] {
        const Display* screen = App().GetDisplay();
        const auto isUp = [&](std::string_view path) {
            return std::ranges::all_of(App().GetResources().LoadAtlas(path).Pages(),
                                       [&](const TextureRef& page) { return screen->IsPrepared(page); });
        };
        // The order matters: isUp dereferences the display, so a null one has to end the wait
        // first. A screen without atlases does not wait either.
        return !mPagesAsked || !screen || App().Time() - since >= Display::kLongestWaitForPages ||
               std::ranges::all_of(Atlases, isUp);
    });
}

void BaseView::CloseUI() {
    GameTool::SetGroupState(CurGroup, false);
    GetNode().SetActive(false);
    // Taken out first, since it may replace itself.
    Call(std::exchange(OnClose, {}));
    OnClose = {};
}

}  // namespace quintrel
