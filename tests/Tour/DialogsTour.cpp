/*
 * Takes pictures of the loading screen and of the dialogs, which the second test opens directly
 * through Screens() instead of playing up to them. The waits after a Close let one panel leave
 * before the next is shown.
 */
#include "Support/Player.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIADLoading.h"
#include "UI/UIPermission.h"
#include "UI/UIQuitPanel.h"
#include "UI/UISettingPanel.h"
#include "UI/UIToastPanel.h"

namespace quintrel {
namespace {

TEST(Tour, Loading) {
    // By default the Player waits for the start to finish, and the loading screen would be gone by
    // then.
    Player player({}, {.WaitForStart = false});
    player.Wait(0.7f).Shot("loading");
}

TEST(Tour, Dialogs) {
    Player player(Save{{"Stage", 4}});
    Screens().SettingPanel->ShowUI(true);
    player.Tap("Vibration").Wait(0.5f).Shot("settings").Tap("Close").Wait(1);
    Screens().QuitPanel->ShowUI();
    player.Wait(1).Shot("quit").Tap("Close").Wait(1);
    Screens().ToastPanel->ShowUI(Text::NoVideo);
    player.Wait(1).Shot("toast");
    Screens().ToastPanel->ShowUI(Text::SaveFailing);
    player.Wait(1).Shot("toast-not-saved");
    // This runs while the toast is still up, since its label has to be on screen to try the texts
    // in it.
    player
        .TryTexts(*Screens().ToastPanel->TipLabel,
                  {Text::NoStep, Text::TooFewFragments, Text::RoomNotReady, Text::RoomsLockedTip,
                   Text::SaveFailing, Text::SavedAgain})
        .Wait(2);
    Screens().ADLoading->ShowUI(UIADLoading::Kind::Video, {});
    player.Wait(0.4f).Shot("ad-overlay").Wait(1);
    // No flow leads to this one.
    Screens().PermissionPanel->ShowUI();
    player.Wait(1).Shot("permission").Tap("Allow").WaitUntilGone("PermissionPanel");
}

}  // namespace
}  // namespace quintrel
