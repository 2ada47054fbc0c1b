/*
 * Drives the map of rooms: opening it on a row, leaving it, viewing a room, fetching one that has
 * not arrived, and the sequence after a room is finished. Room data comes from DataBank and the
 * cells from AreaScroll, while loading goes through ZoomSceneManager, whose answers may come after
 * the map has closed. The stored quit callback is used up when the player returns to their room.
 */
#include "Rooms/UIAreaPanel.h"

#include "Data/UserData.h"
#include "GameFlow/AudioManager.h"
#include "Rooms/UIRoomHelpPanel.h"
#include "Rooms/UIRoomPanel.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIToastPanel.h"

namespace quintrel {

void UIAreaPanel::OnStart() {
    QuitBtn->OnClick.Add(*this, [this] { OnClickQuitBtn(); });
    HelpBtn->OnClick.Add(*this, [this] {
        if (!TakesInput()) return;
        AudioManager::PlayButtonSound();
        Screens().RoomHelpPanel->ShowUI();
    });
}

void UIAreaPanel::ShowUI(bool refreshOnly) {
    mIsLoadingScene = false;
    SetInput(true);
    BaseView::ShowUI();
    if (refreshOnly) return AreaScroll->RefreshCells();
    DataBank->InitData();
    // A row outside the list falls to its nearest end: with 12 rows, 15 becomes 11 and -1 becomes
    // 0.
    const int row = std::clamp(DataBank->RowOf(UserData::ShowRoomID()), 0, DataBank->GetListLength() - 1);
    AreaScroll->Reload(row);
    AreaScroll->ScrollToCellImmidiate(row);
}

void UIAreaPanel::CloseUI() {
    BaseView::CloseUI();
    mIsLoadingScene = false;
}

void UIAreaPanel::SetInput(bool on) const {
    // Inertia doubles as the flag that TakesInput reads, so it must change together with the
    // raycast block.
    AreaScroll->Inertia = on;
    ScrollGroup->BlocksRaycasts = on;
}

void UIAreaPanel::OnClickQuitBtn() {
    if (!TakesInput()) return;
    AudioManager::PlayButtonSound();
    RunQuitCallback();
    Screens().RoomPanel->OnBack();
    CloseUI();
}

void UIAreaPanel::OnClickViewBtn(int roomID) {
    ZoomSceneManager::Instance()->LoadScene(roomID, [this, roomID](bool success) {
        if (!success) return;
        UIRoomPanel& room = *Screens().RoomPanel;
        // The player did not wait for the download, and is back in their own room. One who tapped twice
        // is viewing already, and stays.
        if (!IsShown() && !room.ViewScene) return room.RestoreRoom();
        CloseUI();
        room.OnClickViewScene(roomID);
    });
}

void UIAreaPanel::LoadCurrentRoom() {
    Screens().ToastPanel->ShowUI(Text::RoomNotReady);
    // Further taps show the toast again but do not start a second load.
    if (std::exchange(mIsLoadingScene, true)) return;
    ZoomSceneManager::Instance()->LoadCurScene([this](bool) { LoadCurSceneBack(); });
}

void UIAreaPanel::LoadCurSceneBack() {
    // ShowUI and CloseUI clear the flag, so false means that the map was closed since the request.
    // The room screen is then only refreshed, without the move to the new room.
    const bool awaited = std::exchange(mIsLoadingScene, false);
    if (!ZoomSceneManager::HasLoadCurRoom()) return;
    if (!awaited) return Screens().RoomPanel->OnSceneChanged();
    Screens().RoomPanel->OnLoadNewRoom();
    CloseUI();
}

// The completion sequence

AreaItem* UIAreaPanel::CellOf(int roomID) const {
    auto* cell = AreaScroll->ShownCell<AreaItem>(DataBank->RowOf(roomID));
    // The list reuses its cells, so the cell found for a row is checked against the room it
    // carries now.
    return cell && cell->CurData.ID == roomID ? cell : nullptr;
}

void UIAreaPanel::PlayUnlockAnima(Action callback) {
    ShowUI();
    SetInput(false);
    AreaItem* finished = CellOf(UserData::ShowRoomID());
    AreaItem* next = UserData::ShowRoomID() != UserData::RoomID() ? CellOf(UserData::RoomID()) : nullptr;
    // The saved data already counts this room as reached, so its cell is locked again to have
    // something to unlock on screen.
    if (next) next->LockSelf();

    const auto goOn = [this, finished, next, callback = std::move(callback)] {
        if (next) return void(StartRoutine(UnlockNextRoom(callback)));
        if (finished) finished->FinishShelf();
        Call(callback);
        RunQuitCallback();
        SetInput(true);
    };
    finished ? finished->PlayFinishAnima(goOn) : goOn();
}

Routine UIAreaPanel::UnlockNextRoom(Action callback) {
    constexpr float kUnlockAt = 1, kEndAt = 3.5f;
    const int roomID = UserData::RoomID();
    // The list starts at its end, so the way to room 2 is short.
    const float scrollTime = roomID == 2 ? 0.5f : 1;
    AreaScroll->ScrollToCellWithinTime(DataBank->RowOf(roomID), scrollTime, 0,
                                       RecyclingList::ScrollMode::ToCenter);
    co_await Seconds(kUnlockAt);
    Call(callback);
    // Looked up anew, because scrolling may have given the earlier cell to another room.
    if (AreaItem* cell = CellOf(roomID)) cell->PlayUnlockAnima({});
    co_await Seconds(kEndAt - kUnlockAt);
    SetInput(true);
    // If the room has not arrived, the map stays open with input on and keeps its quit callback
    // for later.
    if (!ZoomSceneManager::HasLoadCurRoom()) co_return;
    RunQuitCallback();
    CloseUI();
}

}  // namespace quintrel
