// The map of all rooms, which the room screen opens. From it the player returns to their room or views a
// finished one, and on it they watch the next room unlock.
#pragma once

#include "RecycledList/RecycledScrollList.h"
#include "Rooms/AreaItem.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

class UIAreaPanel : public BaseView {
public:
    Button* QuitBtn = nullptr;
    Button* HelpBtn = nullptr;
    RecycledScrollList* AreaScroll = nullptr;
    /// Around the list, to keep drags from it.
    CanvasGroup* ScrollGroup = nullptr;
    RoomAreaBank* DataBank = nullptr;

    /// Opens on the shown room.
    void ShowUI() override { ShowUI(false); }
    /// With `refreshOnly`, the list stays where it was.
    void ShowUI(bool refreshOnly);
    void CloseUI() override;
    /// It runs once, when the player goes back to their room, and not when they go to view another.
    void SetOnCloseCallBack(Action callback) override { mQuitCallback = std::move(callback); }

    /// Opens on the room just finished, marks it, and unlocks the next. `callback` runs midway, for the
    /// next room to be built behind the map.
    void PlayUnlockAnima(Action callback);
    /// Not during that sequence.
    bool TakesInput() const { return AreaScroll->Inertia; }

    void OnClickQuitBtn();
    void OnClickViewBtn(int roomID);
    /// For a room that is reached but has not arrived: fetches it, and goes there if the map is still open.
    void LoadCurrentRoom();

private:
    void OnStart() override;
    void SetInput(bool on) const;
    AreaItem* CellOf(int roomID) const;
    void LoadCurSceneBack();
    Routine UnlockNextRoom(Action callback);
    void RunQuitCallback() { Call(std::exchange(mQuitCallback, {})); }

    Action mQuitCallback;
    bool mIsLoadingScene = false;
};

}  // namespace quintrel
