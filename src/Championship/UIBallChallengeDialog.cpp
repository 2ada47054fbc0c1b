/*
 * Opens the introduction and marks it as shown at that moment, not when it is closed, so leaving
 * it by any way still counts.
 */
#include "Championship/UIBallChallengeDialog.h"

#include "Championship/ChampionshipData.h"
#include "Championship/UIChampionshipHelpPanel.h"
#include "GameFlow/AudioManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

void UIBallChallengeDialog::OnStart() {
    for (Button* button : {StartBtn, NotNowBtn}) button->OnClick.Add(*this, [this] { Dismiss(); });
    TipBtn->OnClick.Add(*this, [this] {
        // A press after the dialog has begun to close is dropped, sound included, so that no help
        // panel opens over it.
        if (HasClose) return;
        AudioManager::PlayButtonSound();
        Screens().ChampionshipHelpPanel->ShowUI();
    });
}

void UIBallChallengeDialog::ShowUI() {
    BaseView::ShowUI();
    ChampionshipData::ShowChampionshipStart.Set(true);
    PopIn();
}

}  // namespace quintrel
