// Reports a player's first week to the host's attribution service: levels and ad clicks by time
// window, and how far the ad value and the interstitial count have come by certain levels.
#pragma once

#include <array>

#include "Data/Saved.h"

namespace quintrel::AFADManager {

/// The windows after the first launch, in hours, and the levels and click counts reported for each.
inline constexpr std::array LogTimeArray{24, 72, 168};
inline constexpr std::array LogLevelArray{4, 7, 10, 13, 23, 45, 60, 75};
inline constexpr std::array LogClickArray{1, 3, 7, 10, 15};
/// The seven-day milestones pair each of these levels with an ad value in hundredths, or with a count.
inline constexpr std::array LogNewLevelArray{10, 13, 23, 45, 60};
inline constexpr std::array LogNewEcpiArray{50, 70, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
inline constexpr std::array LogNewInterstitialArray{18, 25, 36};

/// The minimum until the first launch is recorded, which puts every window in the past.
inline const Saved<DateTime> FirstOpen{"FirstOpen"};
inline constexpr Saved<int> ClickCount{"ClickCount"};
inline constexpr Saved<int> WatchCount{"WatchCount"};
/// These two stop after seven days.
inline constexpr Saved<int> InterstitialCount{"InterstitialCount"};
inline constexpr Saved<float> UserAdEcpi{"UserAdEcpi"};
/// The milestones sent so far, as JSON arrays of keys such as "10_50".
inline constexpr Saved<std::string> LevelEcpi{"LevelEcpi", "[]"};
inline constexpr Saved<std::string> LevelInterstitial{"LevelInterstitial", "[]"};

void CompleteLevel(int level);
void ClickedAD();
void WatchInterstitial();
/// A negative value, the host's "not known", is ignored.
void AddEcpi(float ecpi);
/// Sends the milestones of this level that were reached before the level was.
void CheckLogNew(int level);
/// The first window that holds this moment; -1 when none does.
int FindTimeIndex(double hours);
void WatchAD(int value);

}  // namespace quintrel::AFADManager
