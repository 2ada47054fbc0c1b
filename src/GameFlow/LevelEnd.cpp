#include "GameFlow/LevelEnd.h"

#include "Data/UserData.h"
#include "GameFlow/GameManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel::LevelEnd {

bool UsesRoomLayout() {
    // WIRE(ZoomSceneManager): roomsAreReady = ZoomSceneManager::Instance()->HasInit > 0
    const bool roomsAreReady = false;
    return UserData::RoomTip() && GameManager::Instance()->IsNormalLevel() &&
           UserData::Stage() > GlobalData::RoomUnlockLevel && roomsAreReady;
}

UIFinishPanel* Panel() {
    return UsesRoomLayout() ? Screens().FinishPanelB : Screens().FinishPanel;
}

}  // namespace quintrel::LevelEnd
