/*
 * Draws the rooms button in its open or locked look, and starts the way into the rooms. Refresh
 * gathers the progress and hands it to Show, which sets the parts for either look, so one call can
 * follow another in any order.
 */
#include "UI/RoomEntry.h"

#include "Analytics/FireBaseManager.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/Fx/CustomFx.h"
#include "UI/UIBanner.h"
#include "UI/UIToastPanel.h"

namespace quintrel {

void RoomEntry::Refresh(bool open) const {
    // The empty braces mean 0 of 1 opened and nothing affordable, so the locked look gets an empty
    // bar and no badge.
    if (!open) return Show(false, {});
    const auto [opened, total] = ZoomSceneManager::GetCurUnlockProgress();
    Show(true, {opened, total, ZoomSceneManager::TryUnlockCount()});
}

void RoomEntry::Show(bool open, Progress progress) const {
    for (ChangeImage* picture : {RoomBtnBg, RoomBoxImage}) picture->SetImage(open ? 0 : 1);
    RoomSaoGuang->SetActive(open);
    GameTool::SetGroupState(RoomLockGroup, !open);
    GameTool::SetGroupState(RoomProgressGroup, open);
    if (open) {
        RoomTitle->SetText(Text::RoomNumber, {UserData::ShowRoomID()});
        RoomBtnAnimator->Restart("Idle");
    } else {
        RoomTitle->SetText(Text::RoomsLocked);
        RoomBtnAnimator->Park("Idle");
    }

    RoomProgressLabel->Text = fmt::format("{}/{}", progress.Opened, progress.Total);
    RoomProgress->SetValue(static_cast<float>(progress.Opened) /
                           static_cast<float>(std::max(progress.Total, 1)));
    RoomTipLabel->Text = std::to_string(progress.Affordable);
    GameTool::SetGroupState(RoomTipGroup, progress.Affordable > 0);
    // Stopped in both cases: a badge that no longer applies loses its effect, and one that stays
    // starts it afresh.
    StopAndHide(TipFx);
    if (progress.Affordable > 0) ShowAndPlay(TipFx);
}

bool RoomEntry::IsDataReady() {
    return ZoomSceneManager::DataInit();
}

void RoomEntry::Enter(std::string_view position, Action openRoom) {
    UserData::RoomTip.Set(true);
    const auto onLoaded = [openRoom = std::move(openRoom)](bool success) {
        openRoom();
        // The toast comes after openRoom has run, and only if the room's id has data; otherwise a
        // failed load shows no message here.
        if (!success && DataManager::GetRoomThemeDataById(UserData::RoomID())) {
            Screens().ToastPanel->ShowUI(Text::RoomNotReady);
        }
    };
    ZoomSceneManager::Instance()->LoadCurSceneByLocal(onLoaded);
    Screens().uibanner->CloseBanner();
    FireBaseManager::LogJoinAreaEvent(position);
}

}  // namespace quintrel
