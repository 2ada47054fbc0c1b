/*
 * Confirms giving up a level. A press on quit begins the close, goes through the interstitial
 * check, and only in its callback leaves the level by game mode and fades the dialog out.
 */
#include "UI/UIQuitPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/UIGamePanel.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

void GiveUpSpecialLevel(GameManager& game) {
    FireBaseManager::LogPropSkipEvent(UserData::Stage(), true);
    FireBaseManager::LogCompleteEvent(UserData::Stage() - 1, true, false);
    for (const int skin : {UserData::Theme(), UserData::TubeSkin(), UserData::BallSkin()}) {
        FireBaseManager::LogUseSkinEvent(skin);
    }
    game.LogBQSuccessEvent(true);
    game.ResetVideoState();

    Screens().GamePanel->StartNextLevel(false, false);
}

}  // namespace

void UIQuitPanel::OnStart() {
    CloseBtn->OnClick.Add(*this, [this] { Dismiss(); });
    QuitBtn->OnClick.Add(*this, [this] { OnClickQuit(); });
}

void UIQuitPanel::ShowUI() {
    BaseView::ShowUI();
    PopIn();
}

void UIQuitPanel::OnClickQuit() {
    // When BeginClose refuses, neither the ad check nor the leaving is run again.
    if (!BeginClose()) return;
    // The callback ignores its flag: the level is left whatever the ad check reports.
    GameManager::Instance()->CheckShowInterstitialAds([this](bool) {
        QuitDialog();
        FadeOutWithoutCallback();
    });
}

// A mode other than these two changes nothing here, so the dialog merely fades.
void UIQuitPanel::QuitDialog() {
    GameManager& game = *GameManager::Instance();
    if (game.Mode == GameManager::GameMode::Spacial) {
        GiveUpSpecialLevel(game);
    } else if (game.Mode == GameManager::GameMode::Daily) {
        Screens().GamePanel->LeaveForHome();
    }
}

}  // namespace quintrel
