/*
 * Connects buttons to actions behind one shared check. The busy state is read at the press, not
 * when connecting, so a change applies at once to buttons connected earlier.
 */
#include "Championship/LeagueView.h"

#include "Championship/UIChampionshipHelpPanel.h"
#include "GameFlow/AudioManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

void LeagueView::OnPress(Button* button, Action action) {
    button->OnClick.Add(*this, [this, action = std::move(action)] {
        AudioManager::PlayButtonSound();
        if (!mBusy) action();
    });
}

void LeagueView::OpensHelp(Button* button) {
    OnPress(button, [] { Screens().ChampionshipHelpPanel->ShowUI(); });
}

}  // namespace quintrel
