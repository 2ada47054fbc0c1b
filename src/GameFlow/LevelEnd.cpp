/*
 * Sends the player on from an ended level by driving the shared screens, the board and the
 * backdrop, with no state of its own. A skin left pending by PickCoinSkin is what Continue looks
 * for, so the pick has to come first.
 */
#include "GameFlow/LevelEnd.h"

#include "Anima/FingerAnima.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Rooms/ZoomSceneManager.h"
#include "UI/Daily/UIDailyChallenge.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIMainPanel.h"

namespace quintrel::LevelEnd {

bool UsesRoomLayout() {
    return UserData::RoomTip() && GameManager::Instance()->IsNormalLevel() &&
           UserData::Stage() > GlobalData::RoomUnlockLevel && ZoomSceneManager::HasInit() > 0;
}

// Worked out afresh on each call: a change of mode or stage between two calls can change the
// screen returned.
UIFinishPanel* Panel() {
    return UsesRoomLayout() ? Screens().FinishPanelB : Screens().FinishPanel;
}

void PickCoinSkin() {
    if (SkinManager::NewUnlockSkinData() || !UserData::ShowCoinUnlock()) return;
    // The last affordable entry wins, so the dearest is found only if the list runs from cheap to
    // dear. With 500 coins and limits of 100, 400 and 900, the 400 one stays pending.
    for (const SkinData* skin : DataManager::GetCoinLockSkinDataList()) {
        if (skin->LimitValue <= UserData::Coin()) SkinManager::NewUnlockSkinData() = skin;
    }
}

void Continue() {
    UIGamePanel& game = *Screens().GamePanel;
    const bool normal = GameManager::Instance()->IsNormalLevel();
    if (normal && (SkinManager::NewUnlockSkinData() || GameManager::IsSpecialLevelDue())) {
        // ShowUI is not called on this path, so the flags that it would set are set by hand before
        // ShowNext.
        game.isFromAuto = game.showSpecial = true;
        game.ShowNext();
    } else {
        game.StartNextLevel(true, normal);
    }
}

void ReturnFromRoom() {
    TubeManager::Instance()->ShowGame();
    SkinManager::Instance()->StartGame();
    Screens().GamePanel->ShowUI(true, false, GameManager::Instance()->IsNormalLevel());
    Continue();
}

void ReturnToCalendar(bool hasDelay) {
    Screens().GamePanel->BackHome(hasDelay);
    Screens().MainPanel->ShowUI(UIMainPanel::Entrance::Still);
    Screens().DailyChallengePanel->ShowUI(GameManager::Instance()->CurDate);
    Screens().MainPanel->ShowLogo();
    Screens().FingerAnima->StopAnima();
}

}  // namespace quintrel::LevelEnd
