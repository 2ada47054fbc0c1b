/*
 * Prepares the list and header and keeps them in step with the busy state. InitStandings makes the
 * screen busy and does not release it: the derived screen calls SetBusy(false) when its own
 * opening animation is over.
 */
#include "Championship/StandingsView.h"

#include "Engine/Animation/Tween.h"

namespace quintrel {

void StandingsView::OnStart() {
    OpensHelp(TipBtn);
    OnPress(ExpandBtn, [this] {
        SetBusy(true);
        Header->ToggleExpand([this] { SetBusy(false); });
    });
    ScrollRect->Pool().OnCellBound.Add(*this, [this](ScrollIndexCallbackBase& cell) {
        // A player's row that is bound during an animation does not shine by itself; the derived
        // screen starts the shine when it is ready.
        if (!PlayAnima()) static_cast<NormalGoldLeagueItem&>(cell).PlaySaoGuang();
    });
}

void StandingsView::SetBusy(bool busy) {
    LeagueView::SetBusy(busy);
    ScrollRect->Inertia = !busy;
    ScrollGroup->BlocksRaycasts = !busy;
}

void StandingsView::InitStandings() {
    SetBusy(true);
    ScrollRect->Reload(ScrollDataBank->UserPos);
    CentreOnPlayer();
    Header->ShowLeague();
}

void StandingsView::InitHidden() {
    // A routine or fade left from an earlier showing would go on changing this one, so the
    // routines stop before the reload and the fade before the alpha is set.
    StopAllRoutines();
    InitStandings();
    KillTweens(*CurGroup);
    CurGroup->Alpha = 0;
}

void StandingsView::FadeIn() const {
    constexpr float kFadeTime = 4.0f / 30;
    TweenFade(*CurGroup, 1, kFadeTime);
}

void StandingsView::CentreOnPlayer() const {
    ScrollRect->ScrollToCellImmidiate(ScrollDataBank->UserPos);
}

void StandingsView::ShinePlayerRow() const {
    for (const NormalGoldLeagueItem* row : ShowList()) row->PlaySaoGuang();
}

float StandingsView::StaggerTime() const {
    return static_cast<float>(ScrollRect->ShownCells().size()) * GoldLeagueItemBase::kStagger;
}

}  // namespace quintrel
