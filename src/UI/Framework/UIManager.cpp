/*
 * Brings the interface up in two steps around the loading screen. Creation settles the language,
 * the home screen variant and the debug lock, and the start then shows the first screens
 * underneath the loading screen. When the bar of UILoadingPanel is full, it calls StartShow, which
 * closes the screens that are not wanted yet and goes on to level 1 or home. StartShow relies on
 * InitUI having run before it.
 */
#include "UI/Framework/UIManager.h"

#include "Analytics/AFADManager.h"
#include "Data/UserData.h"
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Services/Store.h"
#include "Game/TubeManager.h"
#include "GameFlow/FxManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Platform/Platform.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/DataTool.h"
#include "Tools/GameTool.h"
#include "UI/Framework/FontManager.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UILoadingPanel.h"
#include "UI/Shop/UISkinPanel.h"
#include "UI/UIBanner.h"
#include "UI/UIFinishPanel.h"
#include "UI/UIMainPanel.h"
#include "UI/UIToastPanel.h"

namespace quintrel {
namespace {

/// The balls with emblems, for players who cannot tell the colours apart.
constexpr int kEmblemSkin = 1002010;
constexpr float kPermissionDelay = 3;

struct SizeListeners : Event<> {};

// InitUI and StartShow both ask this, and the second stops the effects and closes the finish panel
// that the first started, so the stage must not change between them.
bool IsNewPlayer() {
    return UserData::Stage() == 1;
}

}  // namespace

Event<>& UIManager::OnScreenSizeChange() {
    return App().State<SizeListeners>();
}

void UIManager::OnCreate() {
    SingletonComponent::OnCreate();
    FontManager::Instance()->LoadLanguage(UserData::Localization());
    // Swapped before InitUI, so that the later calls through MainPanel reach the chosen screen.
    // RoomEntry::Enter sets this flag when the player leaves for the rooms.
    if (UserData::RoomTip()) MainPanel = MainPanelB;
    Saved<DateTime>::MeetTheClock();
    if (AFADManager::FirstOpen() == DateTime{}) AFADManager::FirstOpen.Set(App().GetClock().Now());
    CheckDebugLock();
    App().GetStore().OnSavingChanged.Add(*this, [this](bool saving) { TellSaving(saving); });
}

void UIManager::OnStart() {
    InitUI();
    // The loading screen has no room for the notice: a failure from before this screen is told now.
    if (!App().GetStore().IsSaving()) TellSaving(false);
}

void UIManager::TellSaving(bool saving) const {
    ToastPanel->ShowUI(saving ? Text::SavedAgain : Text::SaveFailing);
}

void UIManager::CheckDebugLock() const {
    const auto state = static_cast<std::uint32_t>(Platform::GetDebugState());
    Bytes littleEndian;
    // The bytes go in lowest first whatever the machine's own order, since the encrypted text
    // depends on it: 0x01020304 becomes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        littleEndian.push_back(static_cast<std::uint8_t>(state >> shift));
    GlobalData::DEBUG() = DataTool::EncryptToString(littleEndian) == GlobalData::TestCode();
    GameTool::SetActiveRecursive(DebugWindow, GlobalData::DEBUG());
}

void UIManager::InitUI() {
    ZoomSceneManager::Instance()->InitScene();
    ZoomSceneManager::Instance()->CloseScene();
    Camera::Main()->Clear = Camera::ClearMode::SolidColor;
    Camera::Main()->Background = kBlack;

    // The loading screen covers the others from the first, so that they know they are not yet seen.
    LoadPanel->ShowUI();
    SkinPanel->ShowUI();
    GamePanel->ShowUI();
    MainPanel->ShowUI(UIMainPanel::Entrance::Still);
    if (IsNewPlayer()) {
        FinishPanel->StartInitUI();
        FxManager::Instance()->InitGameFx();
    }

    if (!UserData::ContainsSkinKey(kEmblemSkin)) UserData::AddUnlockKey(kEmblemSkin);
    // A special level is not resumed, so its counts must not go to the next level's record.
    if (UserData::GameMode() == 1) {
        UserData::GameMode.Set(0);
        UserData::WithdrawCount.Set(0);
        UserData::BQRestartCount.Set(0);
    }
}

void UIManager::StartShow() {
    ZoomSceneManager::Instance()->InitScene();
    // UpdateCoin clamps kEverything to the queue's length, so the whole queue is shown at once
    // without a count-up. An empty queue raises no event.
    UIDataManager::Instance()->UpdateCoin(false, UIDataManager::kEverything);
    if (IsNewPlayer()) {
        FxManager::Instance()->StopGameFx();
        FinishPanel->StartCloseUI();
    }
    SkinPanel->CloseUI();
    GamePanel->CloseUI();
    uibanner->CloseUI();
    uibanner->InitBanner();
    GameTool::StartDelayShow(*this, kPermissionDelay, Platform::ApplyPermission);

    if (IsNewPlayer()) {
        StartFirstLevel();
    } else {
        StartAtHome();
    }

    // A return within the welcome-back span clears the logout time. The span runs from the
    // logout's date, not its hour: if it were 3 days, a logout on the 1st at 22:00 would be
    // cleared by a start before the 4th at 00:00.
    if (App().GetClock().Now() < UserData::LogoutTime().Date().AddDays(GlobalData::WelcomeBackDays)) {
        UserData::LogoutTime.Set(DateTime{});
    }
    Platform::FirebaseUserLevel(UserData::Stage());
}

void UIManager::StartFirstLevel() const {
    SkinManager::Instance()->StartGame();
    GameManager::Instance()->CreateNormalGame(-1);
    LoadPanel->StopAnima();
    LoadPanel->CloseUI();
    MainPanel->CloseUI();
    GamePanel->ShowUI();
}

void UIManager::StartAtHome() const {
    MainPanel->ShowUI(UIMainPanel::Entrance::AfterLoading);
    TubeManager::Instance()->BackHome();
    SkinManager::Instance()->BackHome();
}

void UIManager::OnRectSizeChanged() {
    // Refreshed before the event, so that a listener that asks for the safe height gets the new
    // one.
    Platform::UpdateSafeHeight();
    OnScreenSizeChange().Raise();
    SkinPanel->SkinScrollPage->ChangeSize(GetRootSize());
    if (TubeManager::Exists()) TubeManager::Instance()->UpdateGridScale();
    if (ZoomSceneManager::Exists()) ZoomSceneManager::Instance()->UpdateCameraScale();
}

}  // namespace quintrel
