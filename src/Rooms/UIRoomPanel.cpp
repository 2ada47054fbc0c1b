/*
 * Runs the room screen: progress bar, item buttons and their hints, tutorial tips, the way to the
 * map, viewing of other rooms and the fragment earned by a video. InitUI redraws the screen from
 * the saved data and the built scene. Three flags steer the rest: PlayAnima holds off the three
 * main buttons, mShowTutorial protects an open tip from redraws, and ViewScene marks that another
 * room is on view. Scene loads and videos answer later, so their handlers check these flags and
 * whether the screen is still shown.
 */
#include "Rooms/UIRoomPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Anima/FingerAnima.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/FxManager.h"
#include "GameFlow/RewardedVideo.h"
#include "Rooms/UIAreaPanel.h"
#include "Rooms/UIRoomTipPanel.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIBanner.h"

namespace quintrel {
namespace {

using GameTool::SetGroupState;

constexpr float kEntranceTime = 1.8f;
constexpr const char* kVideoPlacement = "AreaPiece";

ZoomSceneManager& Room() {
    return *ZoomSceneManager::Instance();
}

/// Until the next video; not positive when there is no wait.
TimeSpan CoolDownLeft() {
    // With a wait of 10 minutes and a video 4 minutes ago, 6 minutes are left; after 12 minutes
    // the result is -2.
    const TimeSpan whole = TimeSpan::FromMinutes(GlobalData::VIDEO_CD);
    return whole - UserData::RoomVideoClickTime.Since();
}

}  // namespace

void UIRoomPanel::OnStart() {
    const auto wire = [this](Button& button, void (UIRoomPanel::*action)()) {
        button.OnClick.Add(*this, [this, action] {
            if (!PlayAnima) (this->*action)();
        });
    };
    wire(*CloseBtn, &UIRoomPanel::OnClickCloseBtn);
    wire(*MapBtn, &UIRoomPanel::OnClickMapBtn);
    wire(*VideoBtn, &UIRoomPanel::OnClickVideoBtn);
}

void UIRoomPanel::ShowUI() {
    BaseView::ShowUI();
    Camera::Main()->Clear = Camera::ClearMode::Nothing;
    Room().OpenScene();
    SetGroupState(AnimaMaskGroup, false);
    SetGroupState(TitleGroup, true);
    InitUI();
    // Must follow InitUI, which shows the controls.
    if (UserData::RoomTutorial() == 0) ShowControls(false);
    ShowVideoState();

    CurAnimator->Restart("showFromLoading");
    PlayAnima = true;
    StopButtonAnima();
    // Taps and hints wait for the end of the entrance, and the tutorial is checked only then.
    GameTool::StartDelayShow(*this, kEntranceTime, [this] {
        PlayAnima = false;
        StartButtonAnima();
        CheckShowTutorial();
    });
}

void UIRoomPanel::CloseUI() {
    BaseView::CloseUI();
    StopAndHide(JindutiaoTouFx);
    StopAndHide(JindutiaoManFx);
}

// What it shows

void UIRoomPanel::InitUI(int index) {
    InitLockButtons(index);
    UpdateFragmentUI();
    // Has to come before ShowControls, because the glow at the bar's head is chosen from the
    // slider's value.
    ShowProgress();
    ViewScene = false;
    ShowControls(true);
    StopAndHide(JindutiaoManFx);
    SetGroupState(LockGroup, UserData::RoomTutorial() != 0);
    TitleLabel->SetText(RoomTextId(UserData::ShowRoomID()));
}

void UIRoomPanel::InitLockButtons(int index) {
    // An open tip may have left a single button on show through ToturialClick, and a redraw would
    // bring back the others.
    if (mShowTutorial) return;
    mHasClickToturial = false;
    // When the shown room fails to build, the one before it stands in, and has nothing to sell.
    const int itemCount = Room().IsBuilt(UserData::ShowRoomID()) ? Count(Room().LockList()) : 0;
    // Buttons are added but not removed. After a room with 6 items, one with 4 reuses positions 0
    // to 3 and retires 4 and 5.
    while (Count(LockButtonList) < itemCount) {
        LockButtonList.push_back(&Instantiate<LockButton>(LockButtonTemplate, *LockButtonRoot));
        LockButtonList.back()->GetNode().Name = fmt::format("Lock {}", Count(LockButtonList) - 1);
    }
    for (int position = 0; position < Count(LockButtonList); ++position) {
        LockButton& button = *LockButtonList[position];
        if (position >= itemCount) {
            button.Retire();
        } else if (position != index) {
            // The button at `index` is skipped and keeps the state it has.
            button.GetNode().SetActive(true);
            button.InitUI(position);
            button.OnClickCallback = [this](int tapped) { OnClickLockButton(tapped); };
        }
    }
}

void UIRoomPanel::UpdateFragmentUI() const {
    FragmentLabel->Text = std::to_string(UserData::RoomFragment());
}

void UIRoomPanel::UpdateUI() {
    UpdateFragmentUI();
    ShowProgress();
    for (int index = 0; index < std::min(Count(LockButtonList), Count(Room().LockList())); ++index) {
        LockButton& button = *LockButtonList[index];
        button.GetNode().SetActive(true);
        IsLockOpen(index) ? button.Retire() : button.InitUI(index);
    }
}

float UIRoomPanel::GetUnlockSliderValue(int value, int maxValue) {
    constexpr float kUnfinishedLength = 0.88f;
    const RoomProgress progress{value, maxValue};
    // The unfinished part covers 0.88 of the bar, so a share of one half gives 0.44. The full
    // length is kept for a complete room, and one that is nearly done does not look finished.
    return progress.IsComplete() ? 1 : progress.Share() * kUnfinishedLength;
}

void UIRoomPanel::ShowProgress() const {
    const RoomProgress progress = ZoomSceneManager::GetCurUnlockProgress();
    UnlockSlider->GetNode().SetActive(!progress.IsComplete());
    UnlockSlider->SetValue(GetUnlockSliderValue(progress.Value, progress.Max));
    UnlockLabel->Text = progress.Caption();
}

void UIRoomPanel::ShowTitle(int roomID) const {
    SetGroupState(TitleGroup, true);
    TitleLabel->SetText(RoomTextId(roomID));
}

void UIRoomPanel::ShowControls(bool shown) const {
    for (CanvasGroup* group : {BottomGroup, CloseGroup, ProgressGroup}) SetGroupState(group, shown);
    SetHeadGlow(shown);
}

void UIRoomPanel::SetHeadGlow(bool on) const {
    // An empty or a full bar has no head to mark, so the glow is hidden there even when it is
    // asked for.
    const bool hasHead = UnlockSlider->Value() > 0 && UnlockSlider->Value() < 1;
    if (on && hasHead) return FitHeadGlow();
    StopAndHide(JindutiaoTouFx);
}

void UIRoomPanel::FitHeadGlow() const {
    constexpr float kShortBar = 0.2f;
    JindutiaoTouFx->GetNode().Scale = {UnlockSlider->Value() < kShortBar ? 0.45f : 0.7f, 1.1f};
    ShowAndPlay(JindutiaoTouFx);
}

// Tips

void UIRoomPanel::CheckShowTutorial() {
    if (mShowTutorial || UserData::RoomTutorial() != 0) return;
    // Holds off the buttons until OnIntroduced clears it.
    PlayAnima = true;
    SetGroupState(LockGroup, false);
    ShowTip(UIRoomTipPanel::kIntroduction, [this] { OnIntroduced(); });
}

void UIRoomPanel::ShowTip(int first, Action closed) {
    ShowControls(false);
    mShowTutorial = true;
    Screens().RoomTipPanel->SetOnCloseCallBack([this, closed = std::move(closed)] {
        ShowControls(true);
        // Cleared before closed() runs, since that handler may call InitUI, which leaves the item
        // buttons alone while the flag is set.
        mShowTutorial = false;
        closed();
    });
    Screens().RoomTipPanel->ShowUI(first);
}

void UIRoomPanel::OnIntroduced() {
    FireBaseManager::LogVideoShowEvent(kVideoPlacement);
    PlayAnima = false;
    InitUI();
    if (UserData::ShowRoomID() == 1 && UserData::RoomTutorial() == 1) {
        Screens().FingerAnima->PlayAnima(&CloseBtn->GetNode(), 200, 150, 30);
    }
}

void UIRoomPanel::ToturialClick(int index, Action callback) {
    mToturialIndex = index;
    mToturialCallback = std::move(callback);
    SetGroupState(LockGroup, true);
    SetGroupState(ProgressGroup, true);
    SetHeadGlow(true);
    // Only the button at `index` stays visible. The index must be that of an existing button, as
    // it is not checked.
    for (LockButton* button : LockButtonList) button->GetNode().SetActive(button == LockButtonList[index]);
    LockButtonList[index]->InitUI(index);
}

// Now and then one of the buttons that the player can pay for shines.

void UIRoomPanel::StartButtonAnima() {
    // One hint routine runs at a time, so a second start does nothing.
    if (!mHints && IsShown()) mHints = StartRoutine(PlayButtonAnima());
}

void UIRoomPanel::StopButtonAnima() {
    if (mHints) std::exchange(mHints, std::nullopt)->Stop();
    for (LockButton* button : LockButtonList) button->StopAnimaFx();
}

Routine UIRoomPanel::PlayButtonAnima() {
    while (true) {
        co_await Seconds(App().GetRandom().Range(2.0f, 4.0f));
        std::vector<LockButton*> inviting;
        // Collected afresh in each round, because buying an item or gaining a fragment can change
        // which buttons qualify. The counter then takes turns: with 3 candidates, a count of 4
        // picks position 1.
        std::ranges::copy_if(LockButtonList, std::back_inserter(inviting), &LockButton::IsInviting);
        if (LockGroup->Alpha > 0 && !inviting.empty())
            inviting[mHintCount++ % inviting.size()]->ShowAnimaFx();
    }
}

// The map, and leaving

void UIRoomPanel::OnClickMapBtn() {
    Screens().FingerAnima->StopAnima();
    AudioManager::PlayButtonSound();
    StopButtonAnima();
    OpenMap(false);
}

void UIRoomPanel::OpenMap(bool refreshOnly) {
    SetGroupState(TitleGroup, false);
    // Set at each opening, because the map gives the callback up when it runs it.
    Screens().AreaPanel->SetOnCloseCallBack([this] { OnBacktoRoom(); });
    Screens().AreaPanel->ShowUI(refreshOnly);
}

void UIRoomPanel::OnBacktoRoom() {
    ShowTitle(UserData::ShowRoomID());
    SetHeadGlow(true);
    StartButtonAnima();
}

void UIRoomPanel::OnBack() {
    // The map's own callback may have opened the introduction already.
    if (!mShowTutorial) InitUI();
    SetGroupState(TitleGroup, true);
    CheckShowTutorial();
}

void UIRoomPanel::OnLoadNewRoom() {
    OnBack();
    StartButtonAnima();
    Room().PreloadNextRoom();
}

void UIRoomPanel::OnSceneChanged() {
    // The scene may arrive after the player has left, or while a tip is up that must not be
    // redrawn.
    if (!IsShown() || mShowTutorial) return;
    InitUI();
    if (Room().CurRoomScene) Room().CurRoomScene->StartSceneFx();
    // During the entrance this is left to the delayed call in ShowUI, and with the map open to
    // OnBack.
    if (!PlayAnima && !Screens().AreaPanel->IsShown()) CheckShowTutorial();
}

void UIRoomPanel::OnClickViewScene(int roomID) {
    ViewScene = true;
    // CloseBtn must work while viewing, even if an animation had the buttons held off.
    PlayAnima = false;
    ShowControls(false);
    SetGroupState(CloseGroup, true);
    ShowTitle(roomID);
    Room().UnlockAllFragment(false);
    for (LockButton* button : LockButtonList) button->Retire();
}

void UIRoomPanel::OnClickCloseBtn() {
    AudioManager::PlayButtonSound();
    Screens().FingerAnima->StopAnima();
    StopButtonAnima();
    // From a viewed room the button leads back to the map, and the room screen itself stays open.
    if (ViewScene) return StopViewing();
    Room().CloseScene();
    Camera::Main()->Clear = Camera::ClearMode::SolidColor;
    Camera::Main()->Background = kBlack;
    CloseUI();
    Screens().uibanner->ShowUI();
}

void UIRoomPanel::StopViewing() {
    ViewScene = false;
    // The list keeps its place, and the map is up before the player's own room is put back.
    OpenMap(true);
    RestoreRoom();
}

void UIRoomPanel::RestoreRoom() {
    Room().LoadCurSceneByLocal([this](bool success) {
        if (success) return OnSceneChanged();
        // When the current room cannot be built from local files, the shown room is tried instead.
        // If that fails too, the screen stays as it is.
        Room().LoadSceneByLocal(UserData::ShowRoomID(), [this](bool rebuilt) {
            if (rebuilt) OnSceneChanged();
        });
    });
}

// A fragment for a video

void UIRoomPanel::OnClickVideoBtn() {
    if (mShowCoolDown) return;
    AudioManager::PlayButtonSound();
    RewardedVideo::Offer(*this, {kVideoPlacement}, [this](bool watched) { VideoFinish(watched); });
}

void UIRoomPanel::VideoFinish(bool watched) {
    constexpr float kMaskTime = 1, kMaskFadeTime = 0.5f;
    if (!watched) return;
    UserData::RoomFragment.Add(1);
    // Starts the wait, and ShowVideoState below then switches the button to the countdown at once.
    UserData::RoomVideoClickTime.Set(App().GetClock().Now());
    ShowVideoState();
    // An answer that comes late is paid, but must not break into whatever the player went on to.
    if (!IsShown() || PlayAnima || ViewScene) return UpdateFragmentUI();

    PlayAnima = true;
    // A fade left from an earlier video would lower the alpha of the mask shown next.
    KillTweens(*AnimaMaskGroup);
    SetGroupState(AnimaMaskGroup, true);
    InitLockButtons();
    // The fragment is already saved, but the label keeps the old number until the animation ends
    // and InitUI writes the new one.
    FxManager::Instance()->PlayGetFragmentAnima([this] {
        PlayAnima = false;
        InitUI();
    });
    // Runs on its own clock, not on the end of the fragment animation: the mask holds for 1 s and
    // is gone after 1.5 s.
    TweenFade(*AnimaMaskGroup, 0, kMaskFadeTime).Delay(kMaskTime).OnComplete([this] {
        SetGroupState(AnimaMaskGroup, false);
    });
}

void UIRoomPanel::ShowVideoState() {
    const TimeSpan left = CoolDownLeft();
    mShowCoolDown = left > TimeSpan{};
    SetGroupState(VideoBtnShowGroup, !mShowCoolDown);
    SetGroupState(VideoBtnTimeGroup, mShowCoolDown);
    if (!mShowCoolDown) return FireBaseManager::LogVideoAppearEvent(kVideoPlacement);
    // 65 seconds left reads 01:05.
    VideoTimeLabel->Text = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void UIRoomPanel::OnUpdate() {
    // The call that finds the wait over clears the flag, shows the button and logs its appearance,
    // so the log gets one entry and not one per frame.
    if (mShowCoolDown) ShowVideoState();
}

}  // namespace quintrel
