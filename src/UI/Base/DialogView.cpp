/*
 * Animates a dialog in and out and guards its buttons against a second press. PopIn resets
 * HasClose and keeps the content from taking input until the body has grown; BeginClose lets one
 * press through, and FadeOut ends in CloseUI unless it is given another ending.
 */
#include "UI/Base/DialogView.h"

#include "Engine/Animation/Tween.h"
#include "GameFlow/AudioManager.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

constexpr float kPopStartScale = 0.8f;
constexpr float kPopTime = 5.0f / 12;
constexpr float kMaskFadeInTime = 1.0f / 12;
constexpr float kContentFadeInTime = 1.0f / 6;
constexpr float kFadeOutTime = 0.25f;
constexpr float kMaskFadeOutDelay = 1.0f / 12;

}  // namespace

void DialogView::PopIn(float scale, Action opened) {
    HasClose = false;
    // Tweens left from an earlier showing would go on changing the values set below.
    KillTweens(*DialogTran);
    KillTweens(*MaskGroup);
    KillTweens(*MainGroup);
    DialogTran->SetScale(kPopStartScale * scale);
    MaskGroup->Alpha = 0;
    GameTool::SetGroupState(MainGroup, false);

    TweenFade(*MaskGroup, 1, kMaskFadeInTime);
    TweenFade(*MainGroup, 1, kContentFadeInTime);
    TweenScale(*DialogTran, scale, kPopTime)
        .Ease(DialogTranCurve)
        .OnComplete([this, opened = std::move(opened)] {
            GameTool::SetGroupState(MainGroup, true);
            Call(opened);
        });
}

bool DialogView::BeginClose() {
    if (std::exchange(HasClose, true)) return false;
    AudioManager::PlayButtonSound();
    return true;
}

void DialogView::FadeOut(Action faded) {
    if (!faded) faded = [this] { CloseUI(); };
    TweenFade(*MainGroup, 0, kFadeOutTime);
    // The ending hangs on the mask because it finishes last: 1/12 + 1/4 = 1/3 s, against 1/4 s for
    // the content.
    TweenFade(*MaskGroup, 0, kFadeOutTime).Delay(kMaskFadeOutDelay).OnComplete(std::move(faded));
}

void DialogView::Dismiss() {
    if (BeginClose()) FadeOut();
}

void DialogView::FadeOutWithoutCallback() {
    FadeOut([this] {
        // CloseUI would run the callback, so it is dropped just before.
        SetOnCloseCallBack({});
        CloseUI();
    });
}

}  // namespace quintrel
