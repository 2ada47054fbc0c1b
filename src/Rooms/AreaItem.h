// The room map's rows, and the cell that shows one: a room that is finished, being decorated or locked,
// or the rooms that are yet to come.
#pragma once

#include "Anima/RoomUnlockAnima.h"
#include "Data/RoomThemeData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Slider.h"
#include "RecycledList/LoopListBankBase.h"
#include "RecycledList/ScrollIndexCallbackBase.h"
#include "Rooms/ZoomSceneManager.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

/// The coming-soon row, then the rooms from the last to the first.
class RoomAreaBank : public LoopListBankBase {
public:
    static constexpr int kComingSoon = -1;

    /// Fills it, once.
    void InitData();
    int RowOf(int roomID) const { return GetListLength() - roomID; }
};

class AreaItem : public ScrollIndexCallbackBase {
public:
    CustomText* TitleLabel = nullptr;
    ChangeImage* BgImg = nullptr;
    /// The padlock, and the shade that it lies on.
    CanvasGroup* LockGroup = nullptr;
    CanvasGroup* LockMaskGroup = nullptr;
    /// Holds the next two.
    CanvasGroup* DetailGroup = nullptr;
    CanvasGroup* CompleteGroup = nullptr;
    CanvasGroup* ProgressGroup = nullptr;
    /// Marks the room being decorated.
    CanvasGroup* BorderGroup = nullptr;
    Slider* ProgressSlider = nullptr;
    Label* ProgressLabel = nullptr;
    Button* AreaBtn = nullptr;
    Button* ViewBtn = nullptr;
    RoomUnlockAnima* UnlockAnima = nullptr;
    RoomThemeData CurData;

    void ScrollCellIndex(int idx, const std::any& content) override;

    // The looks of the completion sequence: being decorated, locked, and at rest after it.

    void SelectSelf() const;
    void LockSelf() const;
    void FinishShelf() const;
    /// The bar fills, and gives way to the completed mark.
    void PlayFinishAnima(Action callback);
    /// The padlock opens, and the room's progress comes into view.
    void PlayUnlockAnima(Action callback);

private:
    void OnStart() override;
    void OnClickAreaBtn() const;
    void ShowRoom();
    void ShowProgress(RoomProgress progress) const;
    Routine Finish(Action callback);
    Routine Unlock(Action callback);
};

}  // namespace quintrel
