// What lies over every screen: the finger, the banner strip, the toast and the ad overlay.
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

}  // namespace quintrel
