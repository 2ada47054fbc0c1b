#include "UI/UIBanner.h"

#include "Data/UserData.h"
#include "Platform/Platform.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

constexpr float kBaseDpi = 160;
/// A standard banner, in density-independent units.
constexpr Vec2 kStandardBanner{320, 50};
constexpr float kMaxWidening = 1.45f;
constexpr float kMaxShareOfScreen = 0.15f;
/// The host's own height counts only when it differs by more pixels than this.
constexpr float kHostTolerance = 10;
/// The band stops this many units short, so that no edge of it shows above the banner.
constexpr float kTuck = 5;

}  // namespace

void UIBanner::InitBanner() const {
    const float height =
        DistanceFromEdges({0, HeightInPixels() + App().GetDevice().SafeAreaBottom}).y - kTuck;
    bannerBg->SetSizeDelta({0, 2 * height});
    if (GlobalData::BannerHeight() < 0) GlobalData::BannerHeight() = height;
}

float UIBanner::HeightInPixels() const {
    const float density = App().GetDevice().Dpi / kBaseDpi;
    const float standardWidth = DistanceFromEdges({density, 0}).x * kStandardBanner.x;
    const float widening = std::min(Screens().GetRootSize().x / standardWidth, kMaxWidening);
    const float height = std::min(density * kStandardBanner.y * widening,
                                  kMaxShareOfScreen * static_cast<float>(App().ScreenSize().y));
    const float hostHeight = density * static_cast<float>(Platform::GetBannerHeight());
    return hostHeight > 1 && std::abs(hostHeight - height) > kHostTolerance ? hostHeight : height;
}

Vec2 UIBanner::DistanceFromEdges(Vec2 screenPoint) const {
    return GetNode().Size() / 2.0f -
           glm::abs(UICamera->ScreenToLocal(GetNode(), screenPoint).value_or(Vec2{0}));
}

void UIBanner::ShowUI() {
    Platform::ShowFeatureView();
    BaseView::ShowUI();
}

void UIBanner::ShowWhenDue() {
    if (UserData::Stage() > GlobalData::BANNER_SHOW_LEVEL && CurGroup->Alpha < 1) ShowUI();
}

void UIBanner::CloseBanner() {
    Platform::HideFeatureView();
    CloseUI();
}

}  // namespace quintrel
