#include "Anima/RoomUnlockAnima.h"

#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr std::string_view kUnlock = "unlock";

}  // namespace

void RoomUnlockAnima::PlayAnima() {
    constexpr float kLength = 2;
    LogInfo("PlayAnima  unlock");
    StopAnima();
    CurAnimator().Restart(kUnlock);
    // On the screen manager, since the map may close before this is over.
    GameTool::StartDelayShow(Screens(), kLength, [this] {
        CurAnimator().SetEnabled(false);
        Fx->SetActive(false);
    });
}

void RoomUnlockAnima::PlayDouDongAnima() const {
    CurAnimator().SetEnabled(true);
    CurAnimator().Restart("doudong");
}

void RoomUnlockAnima::StopAnima() const {
    Fx->SetActive(false);
    CurAnimator().SetEnabled(true);
    CurAnimator().Park(kUnlock);
}

}  // namespace quintrel
