/*
 * Each text overload ignores a repeat of the message on show, otherwise sets the label and calls
 * the plain ShowUI(). That one slides the message in; the end of the move, not of the fade, starts
 * Leave(), whose own move closes the panel and clears PlayAnima.
 */
#include "UI/UIToastPanel.h"

#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"

namespace quintrel {

void UIToastPanel::ShowUI(int textKey) {
    if (PlayAnima && TipLabel->Key == textKey) return;
    TipLabel->SetText(textKey);
    ShowUI();
}

void UIToastPanel::ShowUI(const std::string& text) {
    if (PlayAnima && TipLabel->Text() == text) return;
    TipLabel->Key = 0;  // Or the last id would still count as being on show.
    TipLabel->SetText(text);
    ShowUI();
}

void UIToastPanel::ShowUI() {
    PlayAnima = true;
    BaseView::ShowUI();
    // A new message may interrupt the old one even while that waits to leave; the pending tweens
    // would then close the panel under the new text.
    KillTweens(*AnimaTran);
    KillTweens(*AnimaCanvasGroup);
    AnimaTran->At({0, AnimaStartY});
    GameTool::SetGroupState(AnimaCanvasGroup, false);

    TweenFade(*AnimaCanvasGroup, 1, AnimaFadeInTime).Ease(AnimaFadeInCurve).OnComplete([this] {
        GameTool::SetGroupState(AnimaCanvasGroup, true);
    });
    TweenAnchoredY(*AnimaTran, 0, AnimaMoveInTime).Ease(AnimaMoveInCurve).OnComplete([this] { Leave(); });
}

void UIToastPanel::Leave() {
    TweenFade(*AnimaCanvasGroup, 0, AnimaFadeOutTime)
        .Delay(AnimaStayTime)
        .Ease(AnimaFadeOutCurve)
        .OnComplete([this] { GameTool::SetGroupState(AnimaCanvasGroup, false); });
    TweenAnchoredY(*AnimaTran, AnimaEndY, AnimaMoveOutTime)
        .Delay(AnimaStayTime)
        .Ease(AnimaMoveOutCurve)
        .OnComplete([this] {
            CloseUI();
            PlayAnima = false;
        });
}

}  // namespace quintrel
