/*
 * Keeps one pending video request in application state: Request stores it, and Finish, hooked to
 * the host's answer, takes it out and settles it. A new request overwrites the one before, whose
 * handler then never runs.
 */
#include "GameFlow/RewardedVideo.h"

#include <utility>

#include "Analytics/FireBaseManager.h"
#include "Data/GlobalData.h"
#include "GameFlow/GameManager.h"
#include "Platform/Platform.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIToastPanel.h"

namespace quintrel::RewardedVideo {

namespace {

// The owner is held weakly, so that a screen destroyed during the video is not called back.
struct Pending {
    Weak<const Entity> Owner;
    Placements Where;
    Handler OnFinish;
};

void Finish(bool watched) {
    // Taken out, so that a second answer finds nothing and the handler may ask for another video.
    const std::optional<Pending> request = std::exchange(App().State<std::optional<Pending>>(), {});
    if (!request) return;
    if (watched) {
        for (const std::string& placement : request->Where) FireBaseManager::LogVideoSuccessEvent(placement);
    }
    // A dead owner costs only the handler: the success has been logged by now, and the game
    // manager still hears of the answer.
    if (request->Owner) Call(request->OnFinish, watched);
    GameManager::Instance()->RewardedVideoDisplayed(watched);
    Platform& platform = *Platform::Instance();
    if (platform.OnVideoAdsStateChange) platform.OnVideoAdsStateChange(Platform::IsVideoAdsReady());
}

}  // namespace

bool Offer(const Entity& owner, Placements placements, Handler onFinish, LogRequest log) {
    if (!CheckReady()) return false;
    Request(owner, std::move(placements), std::move(onFinish), log);
    return true;
}

bool CheckReady(bool allowed) {
    // A missing video and a refused offer end in the same toast.
    if (Platform::IsVideoAdsReady() && allowed) return true;
    Screens().ToastPanel->ShowUI(GlobalData::NO_VIDEO_TIP);
    return false;
}

void Request(const Entity& owner, Placements placements, Handler onFinish, LogRequest log) {
    // Stored before the video is asked for, so that the answer finds it. The placements are
    // copied, since the loop below still reads them.
    App().State<std::optional<Pending>>() = Pending{&owner, placements, std::move(onFinish)};
    Platform::Instance()->OnVideoAdsFinished = Finish;
    GameManager::Instance()->ShowRewardVideo();
    if (log == LogRequest::No) return;
    for (const std::string& placement : placements) FireBaseManager::LogVideoShowEvent(placement);
}

}  // namespace quintrel::RewardedVideo
