/*
 * Fades a request in, waits for a press, then fades it out and brings back the finger. PlayAnima
 * is set through both fades, and the button starts Allow only while it is clear.
 */
#include "UI/UIPermission.h"

#include "Anima/FingerAnima.h"
#include "Data/GlobalData.h"
#include "Engine/Animation/Tween.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr float kFadeInTime = 0.3f;
constexpr float kLingerTime = 0.25f;
constexpr float kFadeOutTime = 0.2f;

}  // namespace

void UIPermission::OnStart() {
    AllowBtn->OnClick.Add(*this, [this] {
        if (!PlayAnima) StartRoutine(Allow());
    });
}

void UIPermission::ShowUI() {
    BaseView::ShowUI();
    CurGroup->Alpha = 0;
    PlayAnima = true;
    TweenFade(*CurGroup, 1, kFadeInTime).OnComplete([this] { PlayAnima = false; });
}

Routine UIPermission::Allow() {
    // Set before the wait, so a second press during the linger cannot start this routine again.
    PlayAnima = true;
    co_await Seconds(kLingerTime);
    TweenFade(*CurGroup, 0, kFadeOutTime).OnComplete([this] {
        PlayAnima = false;
        GlobalData::AttDialogShowing() = false;
        Screens().FingerAnima->ShowFinger();
        CloseUI();
    });
}

}  // namespace quintrel
