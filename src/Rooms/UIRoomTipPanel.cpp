/*
 * Tells a story as a run of numbered messages, and closes at the first number that has no text.
 * ShowUI opens on one message; from then on OnPress either stops the typing or has PlayNextMsg
 * raise mIndex and choose the step. Three numbers of room 1 are steps of the tutorial, and they
 * lead back to PlayTextAnima like the plain ones. Two flags guard the presses: mClickable spaces
 * them out, and mPlayAnima makes them do nothing while a step runs.
 */
#include "Rooms/UIRoomTipPanel.h"

#include "Anima/FingerAnima.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Utf8.h"
#include "GameFlow/FxManager.h"
#include "Rooms/UIRoomPanel.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

// The steps of the tutorial, by their texts
constexpr int kGiftStep = RoomTextId(1, 2), kCollectStep = RoomTextId(1, 3), kUnlockStep = RoomTextId(1, 4);
// An index from 0, so this is the third button and the third item of the built room.
constexpr int kTutorialItem = 2;
/// Between two presses, and from the start of a message to the first press.
constexpr float kPause = 0.5f;

}  // namespace

void UIRoomTipPanel::OnStart() {
    NextBtn->OnClick.Add(*this, [this] { OnPress(false); });
    SkipBtn->OnClick.Add(*this, [this] { OnPress(true); });
}

void UIRoomTipPanel::ShowUI(int index) {
    mIndex = index;
    UserData::RoomTutorial.Add(1);
    // The count has just been raised, so 1 means the first story told in this room. The fragment
    // is added to the player's count here; the later steps only show it appearing and flying.
    if (UserData::ShowRoomID() == 1 && UserData::RoomTutorial() == 1) UserData::RoomFragment.Add(1);
    ShowUI();
}

void UIRoomTipPanel::ShowUI() {
    constexpr float kFadeTime = 0.17f, kStartScale = 0.8f, kGrowTime = 0.3f;
    BaseView::ShowUI();
    mClickable = false;
    mPlayAnima = true;
    KillTweens(*MsgGroup);
    GameTool::SetGroupState(MsgGroup, false);
    GameTool::SetGroupState(ContinueGroup, false);
    TweenFade(*MsgGroup, 1, kFadeTime);
    KillTweens(*MsgTran);

    const auto message = Message();
    // Leaves with mClickable still false; the next ShowUI sets both flags afresh.
    if (!message) return CloseUI();
    MsgEffect->InitText(*message);
    // Typing, and with it the first possible press, waits for the 0.3 s of growing to end.
    TweenScale(MsgTran->SetScale(kStartScale), 1, kGrowTime).OnComplete([this, message] {
        mClickable = true;
        mPlayAnima = false;
        GameTool::SetGroupState(MsgGroup, true);
        GameTool::SetGroupState(ContinueGroup, true);
        MsgEffect->PlayTextAnima(*message);
    });
    MaskImage->BlocksRaycasts = true;
}

std::optional<std::string> UIRoomTipPanel::Message() const {
    // No row gives no value, which the callers take as the end of the story. Room 3's message 90
    // has the id 10000 + 3 * 100 + 90 = 10390.
    const LocalizationData* row =
        DataManager::GetLocalizationData(RoomTextId(UserData::ShowRoomID(), mIndex));
    return row ? std::optional(row->GetText()) : std::nullopt;
}

void UIRoomTipPanel::OnPress(bool skip) {
    // Each accepted press shuts out the next for half a second, even when it then does nothing
    // because a step is running.
    if (!std::exchange(mClickable, false)) return;
    GameTool::StartDelayShow(*this, kPause, [this] { mClickable = true; });
    if (mPlayAnima) return;
    const bool wasTyping = MsgEffect->PlayAnima();
    MsgEffect->StopAnima();
    // The next button first stops a text that is still being typed, and only a further press moves
    // on. The skip button moves on at once, but by one message, not to the end of the story.
    if (skip || !wasTyping) PlayNextMsg();
}

void UIRoomTipPanel::PlayNextMsg() {
    mPlayAnima = true;
    // The number goes up first, so the step belongs to the message about to be told. The ids
    // contain the room: message 2 is 10102 in room 1 and takes the gift step, but 10202 in room 2,
    // which is plain text.
    switch (RoomTextId(UserData::ShowRoomID(), ++mIndex)) {
        case kGiftStep: return GiveFragment();
        case kCollectStep: return CollectFragment();
        case kUnlockStep: return GuideUnlock();
        default: return PlayTextAnima();
    }
}

void UIRoomTipPanel::GiveFragment() {
    constexpr int kLettersAhead = 14;
    constexpr float kLetterTime = 0.01f;
    const auto message = Message();
    PlayTextAnima();
    if (!message) return;
    mGiftIsDue = true;
    // The fragment is timed to appear 14 letters before the end, at 0.01 s a letter: a text of 64
    // letters gives (64 - 14) * 0.01 = 0.5 s. Whoever clears mGiftIsDue first, this delay or
    // CollectFragment, makes it appear, so it appears once.
    GameTool::StartDelayShow(*this, static_cast<float>(utf8::Length(*message) - kLettersAhead) * kLetterTime,
                             [this] {
                                 if (std::exchange(mGiftIsDue, false))
                                     FxManager::Instance()->InitFragmentAnima();
                             });
}

void UIRoomTipPanel::CollectFragment() {
    // A long message can be skipped before its fragment has appeared.
    if (std::exchange(mGiftIsDue, false)) FxManager::Instance()->InitFragmentAnima();
    // The text waits for the flight to end. PlayNextMsg has set mPlayAnima, so presses do nothing
    // until then.
    FxManager::Instance()->PlayFlyFragmentAnima([this] { PlayTextAnima(); });
}

void UIRoomTipPanel::GuideUnlock() {
    UIRoomPanel& room = *Screens().RoomPanel;
    const bool hasButton = Count(room.LockButtonList) > kTutorialItem;
    const LockItem* item = hasButton ? ZoomSceneManager::Instance()->GetLockItem(kTutorialItem) : nullptr;
    // The player could never get past an item that they cannot open.
    if (!item || IsLockOpen(kTutorialItem) || item->LockValue > UserData::RoomFragment())
        return PlayTextAnima();

    // The mask has to let taps through, or the one on the lock would never reach its button. It
    // blocks them again when the room panel reports that the bar has moved.
    MaskImage->BlocksRaycasts = false;
    GameTool::SetGroupState(ContinueGroup, false);
    Screens().FingerAnima->PlayAnima(&room.LockButtonList[kTutorialItem]->GetNode(), 200, 150, -30);
    room.ToturialClick(kTutorialItem, [this] {
        MaskImage->BlocksRaycasts = true;
        GameTool::SetGroupState(ContinueGroup, true);
        PlayTextAnima();
    });
}

void UIRoomTipPanel::PlayTextAnima() {
    const auto message = Message();
    if (!message) return CloseUI();
    mPlayAnima = true;
    // The text starts at once, but for half a second a press can neither stop nor pass it.
    GameTool::StartDelayShow(*this, kPause, [this] { mPlayAnima = false; });
    MsgEffect->PlayTextAnima(*message);
}

}  // namespace quintrel
