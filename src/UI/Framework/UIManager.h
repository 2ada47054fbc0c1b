// The screen manager, on the root of the interface. It holds every screen by name, runs the
// interface's start-up, and passes on changes of the screen's size.
#pragma once

#include "Base/SingletonComponent.h"

namespace quintrel {

class FingerAnima;
class UIADLoading;
class UIAddCoinPanel;
class UIAreaPanel;
class UIBallChallengeDialog;
class UIBanner;
class UIChampionshipHelpPanel;
class UIDailyChallenge;
class UIFinishPanel;
class UIGamePanel;
class UIGoldLeagueDialog;
class UIGoldLeagueFinishPanel;
class UIGoldLeagueRewardPanel;
class UILoadingPanel;
class UIMainPanel;
class UINewSkinPanel;
class UIPermission;
class UIPortraitDialog;
class UIQuitPanel;
class UIRatePanel;
class UIRewardPanel;
class UIRoomHelpPanel;
class UIRoomPanel;
class UIRoomTipPanel;
class UISettingPanel;
class UISkinPanel;
class UISpecialPanel;
class UIToastPanel;
class UIWelcomePanel;

class UIManager : public SingletonComponent<UIManager> {
public:
    UIMainPanel* MainPanel = nullptr;
    UIMainPanel* MainPanelB = nullptr;
    UISettingPanel* SettingPanel = nullptr;
    UISkinPanel* SkinPanel = nullptr;
    UIFinishPanel* FinishPanel = nullptr;
    UIFinishPanel* FinishPanelB = nullptr;
    UIRewardPanel* RewardPanel = nullptr;
    UIGamePanel* GamePanel = nullptr;
    UISpecialPanel* SpecialPanel = nullptr;
    UIQuitPanel* QuitPanel = nullptr;
    UINewSkinPanel* NewSkinPanel = nullptr;
    UIAddCoinPanel* AddCoinPanel = nullptr;
    UIRatePanel* RatePanel = nullptr;
    UIToastPanel* ToastPanel = nullptr;
    UILoadingPanel* LoadPanel = nullptr;
    UIBanner* uibanner = nullptr;
    UIADLoading* ADLoading = nullptr;
    quintrel::FingerAnima* FingerAnima = nullptr;
    UIDailyChallenge* DailyChallengePanel = nullptr;
    UIRoomPanel* RoomPanel = nullptr;
    UIAreaPanel* AreaPanel = nullptr;
    UIRoomHelpPanel* RoomHelpPanel = nullptr;
    UIRoomTipPanel* RoomTipPanel = nullptr;
    UIPermission* PermissionPanel = nullptr;
    UIPortraitDialog* PortraitDialog = nullptr;
    UIChampionshipHelpPanel* ChampionshipHelpPanel = nullptr;
    UIBallChallengeDialog* BallChallengeDialog = nullptr;
    UIWelcomePanel* WelcomePanel = nullptr;
    UIGoldLeagueDialog* GoldLeagueDialog = nullptr;
    UIGoldLeagueRewardPanel* GoldLeagueRewardPanel = nullptr;
    UIGoldLeagueFinishPanel* GoldLeagueFinishPanel = nullptr;
    /// Carries the debug console; off unless the debug lock opens.
    Node* DebugWindow = nullptr;

    static Event<>& OnScreenSizeChange();

    Node& RootRect() const { return GetNode(); }
    Vec2 GetRootSize() const { return RootRect().SizeDelta(); }

    /// Shows the first screens under the loading screen, so that they are built before they are needed.
    void InitUI();
    /// The loading bar is full: on to level 1, or to the home screen.
    void StartShow();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRectSizeChanged() override;
    void CheckDebugLock() const;
    /// Tells the player, once, that the game cannot save what they do, and again once it can.
    void TellSaving(bool saving) const;
    void StartFirstLevel() const;
    void StartAtHome() const;
};

/// The screen manager of the main scene: `Screens().ToastPanel->ShowUI(...)`.
inline UIManager& Screens() {
    return *UIManager::Instance();
}

}  // namespace quintrel
