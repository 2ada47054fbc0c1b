/*
 * Fills the room map's bank and draws its cells, whose looks are made by switching canvas groups.
 * A binding enters at ScrollCellIndex, which clears what the last row left, and ShowRoom then
 * compares the room's id with the player's progress. SelectSelf, LockSelf and FinishShelf switch
 * looks at once, while the two Play methods run routines over time and report through a callback.
 * Taps are dropped while the panel takes no input.
 */
#include "Rooms/AreaItem.h"

#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "GameFlow/AudioManager.h"
#include "Rooms/UIAreaPanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

using GameTool::SetGroupState;

/// Every step of the two animations takes this long.
constexpr float kStepTime = 0.5f;

// ShowRoom and the tap handler both ask here, so the border and the tap go by the same rule.
int RoomBeingDecorated() {
    return ZoomSceneManager::HasLoadCurRoom() ? UserData::ShowRoomID() : UserData::RoomID();
}

}  // namespace

// Ids count up from 1, and the first one missing ends the list. Rooms 1 to 3 give the rows coming
// soon, 3, 2, 1, so RowOf(3) is 4 - 3 = 1.
void RoomAreaBank::InitData() {
    if (GetListLength() > 0) return;
    std::vector<RoomThemeData> rows;
    while (const RoomThemeData* room = DataManager::GetRoomThemeDataById(Count(rows) + 1))
        rows.push_back(*room);
    rows.push_back({.ID = kComingSoon});
    std::ranges::reverse(rows);
    SetContents(rows);
}

void AreaItem::OnStart() {
    AreaBtn->OnClick.Add(*this, [this] { OnClickAreaBtn(); });
    ViewBtn->OnClick.Add(*this, [this] {
        if (!Screens().AreaPanel->TakesInput()) return;
        AudioManager::PlayButtonSound();
        Screens().AreaPanel->OnClickViewBtn(CurData.ID);
    });
}

void AreaItem::ScrollCellIndex(int idx, const std::any& content) {
    ScrollIndexCallbackBase::ScrollCellIndex(idx, content);
    // The bank holds the rooms themselves, not pointers to them, so the cast names the value type.
    const auto* room = std::any_cast<RoomThemeData>(&content);
    if (!room) return;
    CurData = *room;
    // A recycled cell may still be animating for its last room. The completed mark and the bar
    // need no reset here, as they lie inside DetailGroup.
    UnlockAnima->StopAnima();
    for (CanvasGroup* group : {LockMaskGroup, LockGroup, DetailGroup, BorderGroup})
        SetGroupState(group, false);
    if (CurData.ID != RoomAreaBank::kComingSoon) return ShowRoom();
    BgImg->SetImage(ZoomSceneManager::Instance()->SoonBg);
    TitleLabel->SetText(Text::RoomsComingSoon);
}

void AreaItem::ShowRoom() {
    ZoomSceneManager& rooms = *ZoomSceneManager::Instance();
    // Stands in until the room's own picture arrives, and stays if that comes back empty.
    BgImg->SetImage(rooms.DefaultBg);
    rooms.GetRoomTexture(CurData.ID, [self = Weak(this), roomID = CurData.ID](const Sprite& picture) {
        // By now the cell may stand for another room.
        if (picture && self && self->CurData.ID == roomID) self->BgImg->SetImage(picture);
    });
    TitleLabel->SetText(RoomTextId(CurData.ID));
    if (CurData.ID > UserData::RoomID()) return LockSelf();

    const bool beingDecorated = CurData.ID == RoomBeingDecorated();
    SetGroupState(DetailGroup, true);
    SetGroupState(BorderGroup, beingDecorated);
    SetGroupState(CompleteGroup, !beingDecorated);
    SetGroupState(ProgressGroup, false);
    // Until the current room is loaded, its cell has the border but neither the bar nor the
    // completed mark.
    if (beingDecorated && ZoomSceneManager::HasLoadCurRoom()) SelectSelf();
}

void AreaItem::ShowProgress(RoomProgress progress) const {
    ProgressSlider->SetValue(progress.Share());
    ProgressLabel->Text = progress.Caption();
}

void AreaItem::OnClickAreaBtn() const {
    UIAreaPanel& map = *Screens().AreaPanel;
    if (CurData.ID == RoomAreaBank::kComingSoon || !map.TakesInput()) return;
    AudioManager::PlayButtonSound();
    // An earlier room answers a tap with the button sound alone.
    if (CurData.ID > RoomBeingDecorated()) {
        UnlockAnima->PlayDouDongAnima();
    } else if (CurData.ID == RoomBeingDecorated()) {
        ZoomSceneManager::HasLoadCurRoom() ? map.OnClickQuitBtn() : map.LoadCurrentRoom();
    }
}

void AreaItem::SelectSelf() const {
    SetGroupState(BorderGroup, true);
    SetGroupState(ProgressGroup, true);
    SetGroupState(CompleteGroup, false);
    ShowProgress(ZoomSceneManager::GetCurUnlockProgress());
}

void AreaItem::LockSelf() const {
    SetGroupState(LockMaskGroup, true);
    SetGroupState(LockGroup, true);
    SetGroupState(DetailGroup, false);
    SetGroupState(BorderGroup, false);
}

// Leaves the shade, the bar and the completed mark as they are.
void AreaItem::FinishShelf() const {
    SetGroupState(BorderGroup, false);
    SetGroupState(LockGroup, false);
    SetGroupState(DetailGroup, true);
}

void AreaItem::PlayFinishAnima(Action callback) {
    StartRoutine(Finish(std::move(callback)));
}

Routine AreaItem::Finish(Action callback) {
    constexpr float kLingerTime = 0.12f;
    const int max = ZoomSceneManager::GetCurUnlockProgress().Max;
    SelectSelf();
    // Overwrites the progress that SelectSelf has just shown, so that the bar has one item left to
    // fill: with 8 items it starts at 7.
    ShowProgress({max - 1, max});
    co_await Seconds(kStepTime);
    TweenSlider(*ProgressSlider, 1, kStepTime);
    co_await Seconds(kStepTime);
    ProgressLabel->Text = RoomProgress{max, max}.Caption();
    co_await Seconds(kLingerTime);

    // The three fades run side by side for the same time. Only the border's carries the callback,
    // so it is called once, about 1.6 s after the start.
    TweenFade(*ProgressGroup, 0, kStepTime).OnComplete([this] { SetGroupState(ProgressGroup, false); });
    TweenFade(*CompleteGroup, 1, kStepTime).OnComplete([this] { SetGroupState(CompleteGroup, true); });
    TweenFade(*BorderGroup, 0, kStepTime).OnComplete([this, callback] {
        SetGroupState(BorderGroup, false);
        Call(callback);
    });
}

void AreaItem::PlayUnlockAnima(Action callback) {
    StartRoutine(Unlock(std::move(callback)));
}

Routine AreaItem::Unlock(Action callback) {
    constexpr float kShadeDelay = 5.0f / 12;
    // A fade left from an earlier run would go on pulling the shade towards 0 against the state
    // set next.
    KillTweens(*LockMaskGroup);
    SetGroupState(LockMaskGroup, true);
    co_await Seconds(kStepTime);
    UnlockAnima->PlayAnima();
    co_await Seconds(kShadeDelay);

    const RoomProgress progress = ZoomSceneManager::GetUnlockProgress(CurData.ID);
    // The details are set while the shade is still full, so they are in place when it lifts.
    SetGroupState(DetailGroup, true);
    SetGroupState(CompleteGroup, false);
    // 0 of 1 stands for a lock file that has not arrived.
    SetGroupState(ProgressGroup, progress.Max != 1);
    ShowProgress(progress);
    TweenFade(*LockMaskGroup, 0, kStepTime).OnComplete([this, callback] {
        SetGroupState(BorderGroup, true);
        Call(callback);
    });
}

}  // namespace quintrel
