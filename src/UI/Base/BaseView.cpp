#include "UI/Base/BaseView.h"

#include "Tools/GameTool.h"

namespace quintrel {

void BaseView::OnCreate() {
    if (!CurGroup) CurGroup = GetNode().Get<CanvasGroup>();
}

void BaseView::ShowUI() {
    GetNode().SetActive(true);
    GameTool::SetGroupState(CurGroup, true);
}

void BaseView::CloseUI() {
    GameTool::SetGroupState(CurGroup, false);
    GetNode().SetActive(false);
    // Taken out first, since it may replace itself.
    Call(std::exchange(OnClose, {}));
    OnClose = {};
}

}  // namespace quintrel
