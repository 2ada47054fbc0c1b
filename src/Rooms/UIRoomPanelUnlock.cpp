// The room screen's unlock chain, in the order in which it runs: from the tap on a lock to the bar, and
// after a room's last item on through its story and its box to the next room.
#include "Analytics/FireBaseManager.h"
#include "Anima/FingerAnima.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Random.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/FxManager.h"
#include "Rooms/UIAreaPanel.h"
#include "Rooms/UIRoomPanel.h"
#include "Rooms/UIRoomTipPanel.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIRewardPanel.h"
#include "UI/UIToastPanel.h"

namespace quintrel {
namespace {

/// Saved with the last item, so that closing the game during the celebration loses nothing.
void CompleteRoom() {
    UserData::Coin.Add(GlobalData::ROOM_REWARD[0]);
    UIDataManager::Instance()->AddCoin(GlobalData::ROOM_REWARD[0]);
    UserData::AddProp.Add(UIRewardPanel::RoomBoxProps());
    // The event is logged while RoomID still names the finished room; after the next step it would
    // name the new one.
    FireBaseManager::LogCompleteAreaEvent(UserData::RoomID());
    UserData::RoomID.Add(1);
    ZoomSceneManager::Instance()->PreLoadScene(UserData::RoomID());
    // RoomID is now one ahead of ShowRoomID. The bar, the story and the progress read ShowRoomID,
    // so they stay with the finished room until the shown room changes.
    ZoomSceneManager::HasLoadCurRoom() = false;
}

}  // namespace

void UIRoomPanel::OnClickLockButton(int index) {
    // PlayAnima does not hold back the button that the tutorial points at, since the screen may be
    // busy then. That button has its own flag, which lets one tap through: the exchange gives
    // false the first time and true from then on.
    const bool refused = index == mToturialIndex ? std::exchange(mHasClickToturial, true) : PlayAnima;
    const LockItem* item = ZoomSceneManager::Instance()->GetLockItem(index);
    if (refused || !item) return;
    AudioManager::PlayButtonSound();
    Screens().FingerAnima->StopAnima();
    if (UserData::RoomFragment() < item->LockValue)
        return Screens().ToastPanel->ShowUI(Text::TooFewFragments);

    UserData::RoomFragment.Add(-item->LockValue);
    // The tapped button is left out of the refresh because PlayUnlock still needs it on screen; it
    // retires once the fragments have reached it.
    mShowTutorial ? UpdateFragmentUI() : InitUI(index);
    OpenLock(index);
    // Progress counts the open locks, so it is asked only after this one is open. Price, lock and
    // room reward are all settled before the first animation starts.
    if (ZoomSceneManager::GetCurUnlockProgress().IsComplete()) CompleteRoom();
    PlayUnlock(index, *item);
}

void UIRoomPanel::PlayUnlock(int index, const LockItem& item) {
    constexpr float kZoomDelay = 0.15f, kDelayPerFragment = 0.05f;
    // A dear item flies this many fragments at most, so that its flight ends within seconds.
    constexpr int kMostFlyingFragments = 40;
    // Only the flight is capped, as the full price has been paid. A price of 12 flies 12 fragments
    // and waits 0.15 + 0.05 * 12 = 0.75 s; a price of 100 flies 40 and waits 2.15 s.
    const int flying = std::min(item.LockValue, kMostFlyingFragments);
    PlayAnima = true;
    LockButton* button = LockButtonList[index];
    FxManager* fx = FxManager::Instance();
    fx->PlayRoomFragmentAnima(FragmentStartTran->WorldPosition(), button->GetNode().WorldPosition(), flying,
                              [button, fx] {
                                  button->Retire();
                                  fx->PlayUnlockRoomFragmentFx(button->ButtonImage->GetNode());
                              });

    // Runs when the camera has come close. It copies FxIndex out of the item, so that this late
    // callback holds no reference to an item of the room.
    const auto reveal = [this, index, button, fx, shimmer = item.FxIndex] {
        // Two chains start here and do not wait for each other: the item grows and the camera goes
        // back, which returns the buttons, while the shimmer flies to the box and then moves the
        // bar.
        ZoomSceneManager::Instance()->UnlockFragment(index, true, [this] { SetLocksAside(false); });
        fx->PlayRoomCollectFx(shimmer, button->GetNode(), *BoxTran, [this] { PlayBoxSliderAnima(); });
    };
    GameTool::StartDelayShow(*this, kZoomDelay + kDelayPerFragment * static_cast<float>(flying),
                             [this, button, reveal] {
                                 SetLocksAside(true, button);
                                 ZoomSceneManager::Instance()->PlayZoomAnima(&button->GetNode(), reveal);
                             });
}

// The buttons stand on the screen, not in the room: while the camera is away they would be over other things.
void UIRoomPanel::SetLocksAside(bool aside, const LockButton* except) const {
    for (const LockButton* button : LockButtonList) {
        if (button != except) button->StepAside(aside);
    }
}

void UIRoomPanel::PlayBoxSliderAnima() {
    constexpr float kBarTime = 0.5f;
    const RoomProgress progress = ZoomSceneManager::GetCurUnlockProgress();
    // At zero open items the bar has no head to put a glow on.
    if (progress.Value > 0) FitHeadGlow();
    TweenSlider(*UnlockSlider, GetUnlockSliderValue(progress.Value, progress.Max), kBarTime)
        .OnComplete([this] { OnBarMoved(); });
}

// Chooses how the chain ends. A complete room goes first, even when the tutorial asked for the
// tap. On that way PlayAnima stays set through story, box and map, until the map is closed.
void UIRoomPanel::OnBarMoved() {
    const RoomProgress progress = ZoomSceneManager::GetCurUnlockProgress();
    UnlockLabel->Text = progress.Caption();
    if (progress.IsComplete()) {
        ShowAndPlay(JindutiaoManFx);
        FxManager::Instance()->PlayRoomFinishFx([this] { PlayShowMsg(); });
    } else if (mToturialIndex != kNoButton) {
        mToturialIndex = kNoButton;
        // The index is cleared and the callback taken out before it runs, so it finds no guide
        // still set and may set a new one.
        Call(std::exchange(mToturialCallback, {}));
    } else {
        PlayAnima = false;
        if (!mShowTutorial) InitUI();
    }
}

void UIRoomPanel::PlayShowMsg() {
    ShowTip(UIRoomTipPanel::kClosingStory, [this] { PlayOpenBox(); });
}

void UIRoomPanel::PlayOpenBox() {
    UIRewardPanel& reward = *Screens().RewardPanel;
    reward.ShowUI(*BoxTran, TitleId[App().GetRandom().Range(0, Count(TitleId))], BoxKind::Room, false);
    reward.SetOnCloseCallBack([this] { PlayMapSequence(); });
}

void UIRoomPanel::PlayMapSequence() {
    UIAreaPanel& map = *Screens().AreaPanel;
    // Closing the map is what makes the buttons work again, so this is set before the map starts
    // its animation.
    map.SetOnCloseCallBack([this] {
        PlayAnima = false;
        CheckShowTutorial();
        ZoomSceneManager::Instance()->PreloadNextRoom();
    });
    map.PlayUnlockAnima([this] { PlayChangeSceneAnima(); });
}

void UIRoomPanel::PlayChangeSceneAnima() {
    // Success can also mean that the shown room was loaded because the new one could not be.
    // OnSceneChanged therefore cannot take the new room for granted.
    ZoomSceneManager::Instance()->LoadCurScene(
        [this](bool success) { success ? OnSceneChanged() : LogInfo("Load failed!"); });
}

}  // namespace quintrel
