/*
 * Shows a row of stars, swaps it for a second group after a press, and records that the player has
 * rated. Both the last star and the submit button call the platform's rating.
 */
#include "UI/UIRatePanel.h"

#include "Data/UserData.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Platform/Platform.h"
#include "Tools/GameTool.h"

namespace quintrel {

void UIRatePanel::OnCreate() {
    DialogView::OnCreate();
    Stars->OnStarClick.Add(*this, [this](int star) { OnStarClick(star); });
    CloseBtn->OnClick.Add(*this, [this] { Dismiss(); });
    SubmitBtn->OnClick.Add(*this, [this] { OnClickSubmitBtn(); });
}

void UIRatePanel::ShowUI() {
    DialogView::ShowUI();
    // Count and time are written on showing, so a player who dismisses the dialog restarts them
    // too.
    UserData::RateCount.Set(0);
    UserData::LastRateTime.Set(App().GetClock().Now());
    Stars->InitUI();
    ShowFeedback(false);
    PopIn();
}

void UIRatePanel::ShowFeedback(bool feedback) const {
    GameTool::SetGroupState(StarGroup, !feedback);
    GameTool::SetGroupState(FeedbackGroup, feedback);
}

void UIRatePanel::OnStarClick(int starIndex) {
    if (HasClose) return;
    // Locked at once, because the groups change places only 0.4 s later.
    StarGroup->Interactable = false;
    GameTool::StartDelayShow(*this, 0.4f, [this] { ShowFeedback(true); });
    if (starIndex == StarBtn::kLastStar) Platform::Rating();
    UserData::HasRate.Set(true);
}

void UIRatePanel::OnClickSubmitBtn() {
    if (!BeginClose()) return;
    Platform::Rating();
    UserData::HasRate.Set(true);
    FadeOut();
}

}  // namespace quintrel
