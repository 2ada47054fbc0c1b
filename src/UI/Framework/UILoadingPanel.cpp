/*
 * Fills the bar frame by frame from wherever the shared progress stands, then hands over to the
 * first screen and closes after a short linger.
 */
#include "UI/Framework/UILoadingPanel.h"

#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr int kOrderAboveAll = 600;
constexpr int kOrderBehindHome = 290;
constexpr float kLingerTime = 1;

struct LoadingProgress {
    float Value = 0;
};

}  // namespace

float& UILoadingPanel::curprogress() {
    return App().State<LoadingProgress>().Value;
}

void UILoadingPanel::ShowUI() {
    BaseView::ShowUI();
    CurCanvas->SortingOrder = kOrderAboveAll;
    LogoImg->Tint = kWhite;
    StartClose = false;
    slider->SetValue(curprogress() / kFull);
    LoadingLabel->SetText(LoadingLabel->Key, {"..."});
}

void UILoadingPanel::OnUpdate() {
    if (StartClose) return;
    curprogress() = std::min(curprogress() + App().DeltaTime() * kFillSpeed, kFull);
    slider->SetValue(curprogress() / kFull);
    // The exact comparison works because std::min returns kFull itself once the sum passes it.
    if (curprogress() == kFull) StartCloseAnima();
}

void UILoadingPanel::StartCloseAnima() {
    // Set before the handover, so that later frames leave OnUpdate at once and StartShow is not
    // called again.
    StartClose = true;
    Screens().StartShow();
    LogoImg->Tint = kClear;
    CurCanvas->SortingOrder = kOrderBehindHome;
    GameTool::StartDelayShow(*this, kLingerTime, [this] { CloseUI(); });
}

}  // namespace quintrel
