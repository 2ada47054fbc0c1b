#include "UI/Base/BaseView.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Services/Resources.h"
#include "Tools/GameTool.h"

namespace quintrel {

void BaseView::OnCreate() {
    if (!CurGroup) CurGroup = GetNode().Get<CanvasGroup>();
}

void BaseView::ShowUI() {
    GetNode().SetActive(true);
    GameTool::SetGroupState(CurGroup, true);
    Display* screen = App().GetDisplay();
    if (!screen) return;
    for (const std::string_view path : Atlases) {
        for (const TextureRef& page : App().GetResources().LoadAtlas(path).Pages()) screen->Prepare(page);
    }
}

void BaseView::CloseUI() {
    GameTool::SetGroupState(CurGroup, false);
    GetNode().SetActive(false);
    // Taken out first, since it may replace itself.
    Call(std::exchange(OnClose, {}));
    OnClose = {};
}

}  // namespace quintrel
