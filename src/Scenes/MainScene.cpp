/*
 * Puts the main scene together in one pass: the canvas and its UIManager, the managers and the
 * board, then the screens from the game outwards to the overlays. Almost every builder answers a
 * pointer that is stored in a field of the UIManager. The calls are not free to change places,
 * since they fix the order of creation and of siblings on the canvas.
 */
#include "Scenes/MainScene.h"

#include "Engine/Ui/Canvas.h"
#include "Scenes/Board/BoardScene.h"
#include "Scenes/Board/GameScreen.h"
#include "Scenes/Dialogs.h"
#include "Scenes/Effects.h"
#include "Scenes/Home/Home.h"
#include "Scenes/League/LeagueScreens.h"
#include "Scenes/Loading.h"
#include "Scenes/Overlays.h"
#include "Scenes/Rewards/RewardScreens.h"
#include "Scenes/Rooms/RoomScreens.h"
#include "Scenes/Shop/Shop.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

// Components are created, and later started, in the order in which they are added here.
void BuildMainScene(Node& scene) {
    Node& canvas = RootCanvas::AddTo(scene);
    // Created before the screens, so its panel fields are still being filled while this function
    // runs. They are complete when it returns.
    auto& ui = canvas.Add<UIManager>();
    scene.AddChild("UIDataManager").Add<UIDataManager>();

    // The puzzle
    BuildGameManagers(scene);
    BuildBackdrop(canvas);
    BuildBoard(canvas);
    ui.GamePanel = BuildGameScreen(canvas);

    // Between levels
    ui.FinishPanel = BuildLevelEndScreen(canvas, LevelEndLayout::Plain);
    // Both layouts are built as separate screens, each with its own state, and kept side by side.
    // The home screen below does the same.
    ui.FinishPanelB = BuildLevelEndScreen(canvas, LevelEndLayout::Rooms);
    ui.RewardPanel = BuildRewardBoxScreen(canvas);
    ui.SpecialPanel = BuildSpecialOffer(canvas);
    ui.RatePanel = BuildRateDialog(canvas);
    ui.WelcomePanel = BuildWelcomeGift(canvas);

    // Home and what it leads to
    ui.MainPanel = BuildHomeScreen(canvas, HomeLayout::First);
    ui.MainPanelB = BuildHomeScreen(canvas, HomeLayout::WithRooms);
    ui.DailyChallengePanel = BuildDailyChallenge(canvas);
    ui.SkinPanel = BuildSkinShop(canvas);
    ui.AddCoinPanel = BuildCoinOffer(canvas);
    ui.NewSkinPanel = BuildNewSkinReveal(canvas);

    // Rooms
    BuildRoomStage(scene);
    ui.RoomPanel = BuildRoomScreen(canvas);
    ui.AreaPanel = BuildRoomMap(canvas);
    ui.RoomTipPanel = BuildRoomTips(canvas);
    ui.RoomHelpPanel = BuildRoomHelp(canvas);

    // The league
    BuildLeagueScreens(canvas, ui);

    // Over everything
    BuildEffects(canvas);
    ui.SettingPanel = BuildSettingsDialog(canvas);
    ui.QuitPanel = BuildQuitDialog(canvas);
    ui.PermissionPanel = BuildPermissionDialog(canvas);
    ui.FingerAnima = BuildFinger(canvas);
    // The scene must by now hold a node named MainCamera with a Camera on it.
    ui.uibanner = BuildBannerStrip(canvas, *scene.Find("MainCamera")->Get<Camera>());
    ui.ToastPanel = BuildToast(canvas);
    ui.ADLoading = BuildAdOverlay(canvas);
    // Shares its layer with the ad overlay, so its place after that one matters.
    ui.LoadPanel = BuildLoadingScreen(canvas);
    ui.DebugWindow = BuildDebugWindow(canvas);
}

}  // namespace quintrel
