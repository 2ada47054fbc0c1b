/*
 * Brings in the home screen and leads from it to a game, the rooms, the skins, the daily challenge
 * and the settings. ShowUI either stands still at once or plays a timed entrance, and PlayAnima
 * keeps the wired buttons from answering until that is over. ShowTips can then point a finger at
 * one button, and is asked again after the skins or the settings close. CloseUI stops the effects
 * and the logo, and last runs the close callback.
 */
#include "UI/UIMainPanel.h"

#include "Anima/FingerAnima.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Clock.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Rooms/UIRoomPanel.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "UI/Daily/UIDailyChallenge.h"
#include "UI/Framework/UIManager.h"
#include "UI/Fx/CustomFx.h"
#include "UI/Shop/UISkinPanel.h"
#include "UI/UIBanner.h"
#include "UI/UISettingPanel.h"
#include "UI/UIToastPanel.h"
#include "UI/UIWelcomePanel.h"

namespace quintrel {
namespace {

constexpr std::string_view kShine = "shuaguang_ani";
constexpr float kEntranceTime = 2.5f;
constexpr float kLogoLandingTime = 17.0f / 12;
constexpr float kMoveTime = 0.5f;
constexpr float kRoomHandOverTime = 0.2f;
constexpr float kFingerTilt = 30;

bool DailyIsOpen() {
    return UserData::Stage() >= GlobalData::DAILY_START_LEVEL;
}

bool RoomsAreOpen() {
    return UserData::Stage() >= GlobalData::RoomUnlockLevel;
}

bool HasRoomData() {
    return ZoomSceneManager::HasInit() > 0;
}

void PointAt(const Button& button, float rotation) {
    constexpr float kFar = 200, kNear = 150;
    Screens().FingerAnima->PlayAnima(&button.GetNode(), kFar, kNear, rotation);
}

}  // namespace

void UIMainPanel::OnStart() {
    Wire(*PlayBtn, &UIMainPanel::OnClickPlay);
    Wire(*Rooms->RoomBtn, &UIMainPanel::OnClickRooms);
    Wire(*SettingBtn, &UIMainPanel::OnClickSettings);
    Wire(*SkinBtn, &UIMainPanel::OnClickSkins);
    Wire(*DailyBtn, &UIMainPanel::OnClickDaily);
    LogoSkeleton->OnComplete.Add(*this, [this](const std::string& animation) {
        // Without the test on the name, a finished round of Idle would come back through
        // OnLogoShown and restart Idle.
        if (animation == "Show") OnLogoShown();
    });
}

void UIMainPanel::Wire(Button& button, void (UIMainPanel::*action)()) {
    button.OnClick.Add(*this, [this, action] {
        // Checked at click time, so one flag holds every wired button through the entrance and the
        // way into the rooms.
        if (PlayAnima) return;
        AudioManager::PlayButtonSound();
        (this->*action)();
    });
}

void UIMainPanel::ShowUI(Entrance mode) {
    BaseView::ShowUI();
    // Puts the screen back after PlayMoveAnima may have moved it away.
    GetNode().At({0, 0});
    StartText->SetText(StartText->Key, {UserData::Stage()});
    ShowDailyButton();
    Screens().uibanner->ShowWhenDue();
    OnZoomSceneInitFinish();
    PlayAnima = mode != Entrance::Still;
    if (PlayAnima) {
        // Coming back from the rooms plays the same entrance, but without a finger at its end.
        PlayEntrance(mode != Entrance::FromRoom);
    } else {
        ShowStill();
    }
}

void UIMainPanel::ShowDailyButton() const {
    DailyBtn->GetNode().SetActive(DailyIsOpen());
    const bool newDay = GameTool::IsNewDay(UserData::ChallengeClickTime(), App().GetClock().Now());
    GameTool::SetGroupState(ChanllengePoint, DailyIsOpen() && newDay);
}

void UIMainPanel::ShowStill() const {
    RestartLogo("Idle", true);
    if (UserData::Stage() > 1) return ShowTips();
    // A first launch warms the effects up under the loading screen.
    for (ParticleSystem* fx : {Rooms->TipFx, LogoFx, PlayFx}) ShowAndPlay(fx);
}

void UIMainPanel::PlayEntrance(bool tips) {
    // The finger of the still screen must not hover over buttons that are yet to come in.
    Screens().FingerAnima->StopAnima();
    // Parked, so that the shine waits for ShowLogo at the end of the logo's entrance.
    ShuaGuangAnimator->Park(kShine);
    MainBgAnimator->Restart("showBgFade");
    MainAnimator->Restart("showFromLoading");
    RestartLogo("Show", false);

    // Both delays run from the same moment. The welcome gift opens at about 1.4 seconds, so at 2.5
    // ShowTipsAfterWelcome can tell whether it is up.
    GameTool::StartDelayShow(*this, kLogoLandingTime, [this] {
        ShowAndPlay(LogoFx);
        if (UIWelcomePanel::IsDue()) Screens().WelcomePanel->ShowUI();
    });
    GameTool::StartDelayShow(*this, kEntranceTime, [this, tips] {
        if (tips) ShowTipsAfterWelcome();
        PlayAnima = false;
    });
}

void UIMainPanel::RestartLogo(std::string_view animation, bool loop) const {
    LogoSkeleton->SetToSetupPose();
    LogoSkeleton->Play(animation, loop);
    // CloseUI leaves the logo clear, and it has to be visible again.
    LogoSkeleton->Tint = kWhite;
}

void UIMainPanel::OnLogoShown() const {
    RestartLogo("Idle", true);
    ShowLogo();
}

void UIMainPanel::ShowLogo() const {
    LogoSkeleton->Tint = kWhite;
    ShuaGuangAnimator->Restart(kShine);
}

void UIMainPanel::CloseUI() {
    BaseView::CloseUI();
    Screens().FingerAnima->StopAnima();
    for (ParticleSystem* fx : {Rooms->TipFx, LogoFx, PlayFx}) StopAndHide(fx);
    LogoSkeleton->Tint = kClear;
    LogoSkeleton->ClearTracks();
    LogoSkeleton->SetToSetupPose();
    // Emptied before it is called, so it runs once, and a callback set during the call is kept.
    Call(std::exchange(mCloseEvent, {}));
}

void UIMainPanel::OnZoomSceneInitFinish() const {
    StopAndHide(Rooms->TipFx);
    PlayBtn->GetNode().At(HasRoomData() ? kPlayAboveRooms : kPlayAlone);
    Rooms->RoomBtn->GetNode().SetActive(HasRoomData());
    if (!HasRoomData()) return;
    if (RoomsAreOpen()) ZoomSceneManager::CheckNewRoomLoadState();
    Rooms->Refresh(RoomsAreOpen());
}

void UIMainPanel::ShowTips() const {
    // At most one tip shows, and the first match wins: rooms, then skins, then the daily
    // challenge. The daily tip therefore waits until SkinTip is set, even once the daily levels
    // are open.
    if (HasRoomData() && !UserData::RoomTip() && RoomsAreOpen() && Rooms->RoomLockGroup->Alpha < 1) {
        PointAt(*Rooms->RoomBtn, -kFingerTilt);
    } else if (!UserData::SkinTip()) {
        PointAt(*SkinBtn, -kFingerTilt);
    } else if (DailyIsOpen() && UserData::ChallengeClickTime() == DateTime::Min() &&
               !UserData::ChallengeTip()) {
        PointAt(*DailyBtn, kFingerTilt);
    }
}

// The finger lies over every screen, and would point through the gift at a button behind it.
void UIMainPanel::ShowTipsAfterWelcome() const {
    UIWelcomePanel& welcome = *Screens().WelcomePanel;
    if (!welcome.IsShown()) return ShowTips();
    welcome.SetOnCloseCallBack([this] { ShowTips(); });
}

void UIMainPanel::PlayMoveAnima(Vec2 position, Action callback) const {
    // A move still running would pull against the new one.
    KillTweens(GetNode());
    TweenAnchoredPosition(GetNode(), position, kMoveTime).OnComplete(std::move(callback));
}

bool UIMainPanel::CheckNormalLevel() {
    return GameManager::Instance()->IsNormalLevel();
}

void UIMainPanel::OnClickPlay() {
    GameManager& game = *GameManager::Instance();
    // A level left waiting by the way home is taken up again; otherwise a new one is created.
    if (game.State == GameManager::GameState::BackHome && CheckNormalLevel()) {
        game.State = GameManager::GameState::WaitUser;
    } else {
        Screens().GamePanel->CheckGoldLeague = true;
        game.CreateNormalGame(-1);
    }
    Screens().GamePanel->ShowUI(false, true, false);
    TubeManager::Instance()->StartGame();
    SkinManager::Instance()->StartGame();
    CloseUI();
}

void UIMainPanel::OnClickRooms() {
    Screens().FingerAnima->StopAnima();
    if (!RoomsAreOpen()) return Screens().ToastPanel->ShowUI(Text::RoomsLockedTip);
    if (!RoomEntry::IsDataReady()) return Screens().ToastPanel->ShowUI(Text::RoomNotReady);
    // Keeps the buttons dead during the hand-over; the return through ShowUI clears it at the end
    // of the entrance.
    PlayAnima = true;
    RoomEntry::Enter("Main", [this] {
        Screens().RoomPanel->ShowUI();
        Screens().RoomPanel->SetOnCloseCallBack([this] { ShowUI(Entrance::FromRoom); });
        // The room screen opens first and this one closes 0.2 seconds later, so one of them is
        // there throughout.
        GameTool::StartDelayShow(*this, kRoomHandOverTime, [this] { CloseUI(); });
    });
}

void UIMainPanel::OnClickSettings() {
    Screens().SettingPanel->SetOnCloseCallBack([this] { ShowTips(); });
    Screens().SettingPanel->ShowUI(false);
    Screens().FingerAnima->StopAnima();
}

void UIMainPanel::OnClickSkins() {
    // Set before the panel opens, so that ShowTips on its closing passes on to the next tip.
    UserData::SkinTip.Set(true);
    Screens().FingerAnima->StopAnima();
    Screens().SkinPanel->SetOnCloseCallBack([this] { ShowTips(); });
    Screens().SkinPanel->ShowUI(UISkinPanel::kLastTab);
}

void UIMainPanel::OnClickDaily() {
    UserData::ChallengeTip.Set(true);
    // Today's time keeps the point off until a new day, and ends the daily tip, which needs the
    // time to be unset.
    UserData::ChallengeClickTime.Set(App().GetClock().Now());
    GameTool::SetGroupState(ChanllengePoint, false);
    Screens().DailyChallengePanel->ShowUI();
    Screens().FingerAnima->StopAnima();
}

}  // namespace quintrel
