/*
 * Applies the graphics settings and language, then fills a loading bar in two stretches. Load
 * waits for the host, prepares the data and drives the progress to a random first mark before it
 * asks for the main scene. From that mark OnUpdate takes over and creeps to the second one, so the
 * two never advance the same stretch.
 */
#include "GameFlow/GameInit.h"

#include "Championship/ChampionshipTool.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Download/FileUpdateHelper.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/RenderSettings.h"
#include "GameFlow/QualityManager.h"
#include "GameFlow/WinEarnings.h"
#include "Platform/Platform.h"
#include "UI/Framework/FontManager.h"
#include "UI/Framework/UILoadingPanel.h"

namespace quintrel {
namespace {

// The first mark is at most 60 and the second at least 80, so they keep their order whatever is
// drawn.
constexpr int kLowestMid = 50, kLowestTop = 80, kMarkChoices = 10;
constexpr float kCreepSpeed = 30;

void ApplyQuality(RenderSettings& settings) {
    const Quality quality = QualityManager::CurrentQuality();
    if (quality == Quality::Worst) {
        settings.TextureMipLimit = 1;
        settings.AnisotropicFiltering = false;
    }
    // Worst lands here too, so it loses smoothing and shadows on top of its own cuts above. The
    // comparison relies on the order of the Quality values.
    if (quality <= Quality::Low) {
        settings.AntiAliasing = settings.Shadows = false;
    } else if (QualityManager::IsNoShadow()) {
        settings.Shadows = false;
    } else if (quality == Quality::Medium) {
        settings.ShadowDetail = RenderSettings::ShadowResolution::Low;
        settings.ShadowCascades = 0;
    } else {
        settings.ShadowDetail = RenderSettings::ShadowResolution::Medium;
        settings.ShadowCascades = 2;
    }
    if (QualityManager::IsNoantiAliasing()) settings.AntiAliasing = false;
}

float RandomMark(int lowest) {
    return static_cast<float>(App().GetRandom().Range(lowest, lowest + kMarkChoices));
}

}  // namespace

void GameInit::OnCreate() {
    ApplyQuality(App().State<RenderSettings>());
    FontManager::Instance()->LoadLanguage(UserData::Localization());
    LoadingLabel->SetText(LoadingLabel->Key, {"..."});
}

void GameInit::OnStart() {
    Platform::ClearNotification();
    slider->SetValue(0);
    mRandomMid = RandomMark(kLowestMid);
    mRandomTop = RandomMark(kLowestTop);
    LogoImg->SetImage(0);
    LogoImg->SetNativeSize();
    LogoTran->SetAnchor(kLogoAnchor).At(kLogoPosition);
    // Comes after the marks are drawn, because Load compares the progress with the first of them.
    StartRoutine(Load());
}

Routine GameInit::Load() {
    while (!Platform::IsHaveshowFakeLoadingover()) co_await NextFrame();

    DataManager::InitData();
    ChampionshipTool::InitData();
    // A win whose level end never showed: the game ended first.
    WinEarnings::PayUnpaid();
    FileUpdateHelper::UpdateWhenDue();

    while (mProgress < mRandomMid) {
        co_await NextFrame();
        mProgress += App().DeltaTime() * UILoadingPanel::kFillSpeed;
    }
    App().LoadSceneAsync(kMainScene);
}

void GameInit::OnUpdate() {
    if (!Platform::IsHaveshowFakeLoadingover()) return;
    if (mProgress >= mRandomMid && mProgress < mRandomTop) {
        // Stops exactly at the second mark: from 55 to 85 takes one second at 30 per second.
        mProgress = std::min(mProgress + App().DeltaTime() * kCreepSpeed, mRandomTop);
    }
    slider->SetValue(mProgress / UILoadingPanel::kFull);
    // Publishes the progress so that UILoadingPanel's shared value matches this bar.
    UILoadingPanel::curprogress() = mProgress;
}

}  // namespace quintrel
