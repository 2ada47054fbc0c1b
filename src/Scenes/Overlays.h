// What lies over every screen: the finger, the banner strip, the toast, the ad overlay and the debug console.
#pragma once

#include "Anima/FingerAnima.h"
#include "UI/UIADLoading.h"
#include "UI/UIBanner.h"
#include "UI/UIToastPanel.h"

namespace quintrel {

FingerAnima* BuildFinger(Node& canvas);
UIBanner* BuildBannerStrip(Node& canvas, Camera& camera);
UIToastPanel* BuildToast(Node& canvas);
UIADLoading* BuildAdOverlay(Node& canvas);
Node* BuildDebugWindow(Node& canvas);

}  // namespace quintrel
