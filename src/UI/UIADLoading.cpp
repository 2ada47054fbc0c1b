/*
 * Fades a mask in over the game, runs the dots and, half a second later, the callback, then closes
 * itself.
 */
#include "UI/UIADLoading.h"

#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kLeadTime = 0.5f;
constexpr float kLingerTime = 0.1f;
constexpr float kStopDelay = 0.2f;
/// How long none, one, two and three dots show.
constexpr std::array kDotTimes{0.3f, 0.3f, 0.3f, 0.5f};

}  // namespace

void UIADLoading::ShowUI(Kind type, Action callback) {
    ShowUI();
    // A routine left from an earlier showing would go on to run its callback and close this one.
    StopAllRoutines();
    StartRoutine(AnimateDots());
    KillTweens(*MaskGroup);
    MaskGroup->Alpha = 0;
    StartRoutine(PlayAd(type, std::move(callback)));
    TweenFade(*MaskGroup, 1, kFadeTime);
}

void UIADLoading::CloseUI() {
    StopAllRoutines();
    BaseView::CloseUI();
}

void UIADLoading::StopVideo(Action callback) {
    GameTool::StartDelayShow(*this, kStopDelay, std::move(callback));
}

Routine UIADLoading::AnimateDots() {
    while (CurGroup->Alpha > 0) {
        // One round lasts 1.4 seconds, and the alpha is tested only between rounds.
        for (std::size_t dots = 0; dots < kDotTimes.size(); ++dots) {
            LoadingText->SetText(LoadingText->Key, {std::string(dots, '.')});
            co_await Seconds(kDotTimes[dots]);
        }
    }
}

Routine UIADLoading::PlayAd(Kind type, Action startAd) {
    co_await Seconds(kLeadTime);
    Call(startAd);
    co_await Seconds(kLingerTime);
    if (type == Kind::Interstitial) co_await NextFrame();
    // Comes last, since CloseUI stops every routine of the view, this one too.
    CloseUI();
}

}  // namespace quintrel
