// The game's fixed rules, and the few run-time flags that several of its parts share.
#pragma once

#include <array>

#include "Data/LevelMap.h"
#include "Engine/Core/DateTime.h"

namespace quintrel::GlobalData {

inline constexpr const auto& ModeNames = kLevelSetNames;
/// The application's version when there is no host to ask.
inline constexpr std::string_view VersionName = "1.3";
inline constexpr int CHAMPIONSHIP_SAVE_VERSION = 1;

// Rewards

/// The coins of the level-end box, the levels to the first box, and those between later ones.
inline constexpr int COIN_REWARD = 40;
inline constexpr int COIN_FIRST_COLLECT_COUNT = 10;
inline constexpr int COIN_COLLECT_COUNT = 8;
/// The props that a new player has.
inline constexpr int BACK_PROP_COUNT = 5;
inline constexpr int ADD_PROP_COUNT = 2;
/// The coins for a free-coins video.
inline constexpr int SKIN_VIDEO_REWARD = 150;
/// The props in each of a month's three boxes.
inline constexpr std::array PROP_REWARD{1, 2, 3};
/// The coins and the extra-tube props for a finished room.
inline constexpr std::array ROOM_REWARD{100, 1};
/// The days away that earn the welcome-back gift, and what is in it.
inline constexpr int WelcomeBackDays = 4;
inline constexpr int WelcomeCoinReward = 300;
inline constexpr int WelcomeBackReward = 6;
inline constexpr int WelcomeAddReward = 3;

// When things begin

/// Banners, interstitials and the counting of restarts begin above these levels.
inline constexpr int BANNER_SHOW_LEVEL = 1;
inline constexpr int AD_START_LEVEL = 5;
inline constexpr int SKIP_START_LEVEL = 5;
/// The league, idle hints, the daily challenge and the rooms begin at these.
inline constexpr int ChampionshipStartLevel = 6;
inline constexpr int TIP_STAT_STAGE = 6;
inline constexpr int DAILY_START_LEVEL = 15;
inline constexpr int RoomUnlockLevel = 20;
/// The rooms' button on the level-end screen.
inline constexpr int RoomFinishUnlockLevel = 21;
/// A special level is offered after each run of this many normal ones.
inline constexpr int LevelsPerSpecial = 5;
/// The first offer to rate the game, and the levels between later ones.
inline constexpr int FIRST_RATE_LEVEL = 5;
inline constexpr int RATE_LEVEL_RANGE = 14;
/// Day 0 of the daily challenge's flags, and the month from which its levels are numbered.
inline const DateTime ChallengeStartTime{1970, 1, 1};
inline const DateTime GameStartTime{2024, 5, 1};

// Limits

/// Minutes between two free-coins videos, or two room videos.
inline constexpr int VIDEO_CD = 5;
/// Videos for each prop in one level, up to and including MaxVideoLimitLevel.
inline constexpr int MaxBackVideoLimit = 2;
inline constexpr int MaxAddVideoLimit = 2;
inline constexpr int MaxVideoLimitLevel = 4;
/// Idle hints in all.
inline constexpr int TIP_MAX_TIME = 2;

// Text ids

inline constexpr int NO_VIDEO_TIP = 310001;
inline constexpr int NO_STEP_TIP = 310002;
inline constexpr std::array TutorialTipKey{210001, 210002, 210003};
inline constexpr int ChallengeTutorialTipKey = 600003;
/// Of normal, special and daily levels.
extern const std::array<int, 3> LevelLabelKey;
inline constexpr std::array MonthKeys{600004, 600005, 600006, 600007, 600008, 600009,
                                      600010, 600011, 600012, 600013, 600014, 600015};
inline constexpr std::array LeagueKeys{900003, 900004, 900005, 900006, 900007, 900008, 900009, 900023};
inline constexpr int EndTextKey = 900010;

// Tutorials

/// The tubes that the finger points at, step by step.
inline constexpr std::array TutorialTubeIndex{0, 1};
inline constexpr std::array ChallengeTutorialTubeIndex{3, 1};
/// The first daily level, top slot first, and the slots of its key and its lock.
inline const std::vector<std::vector<int>> ChallengeTutorialLevel{
    {0, 0, 1, 1}, {0, 2, 2, 2}, {3, 3, 3, 5}, {0, 0, 0, 2}, {6, 3, 1, 1}, {0, 6, 6, 6}, {0, 5, 5, 5}};
inline constexpr Vec2i ChallengeTutorialKeyLock{15, 16};

// Colours

inline constexpr Color Transparent{1, 1, 1, 0};
/// Lies over a locked skin in the shop.
inline constexpr Color SkinGray{0, 0, 0, 150.0f / 255};

// Run-time flags: `GlobalData::Tutorial() = 1`.

/// The step of the first level's tutorial, and of the daily one.
int& Tutorial();
int& ChallengeTutorial();
/// In interface units; -1 until the banner is set up.
float& BannerHeight();
/// The tracking-permission dialog is on screen.
bool& AttDialogShowing();
/// Developer mode.
bool& DEBUG();
/// The access code of the debug lock: the build's. Only tests write it.
std::string_view& TestCode();

}  // namespace quintrel::GlobalData
