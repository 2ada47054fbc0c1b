// The screens between one level and the next, and the welcome-back gift.
#pragma once

#include "UI/Framework/UIManager.h"

namespace quintrel {

enum class LevelEndLayout { Plain, Rooms };

/// The level-end screen hands its title and its box to the reward-box screen, so the two agree on these.
inline constexpr Vec2 kPraiseBannerPlace{0, 672};
inline constexpr float kFullBoxScale = 1.4f;

UIFinishPanel* BuildLevelEndScreen(Node& canvas, LevelEndLayout layout);
UIRewardPanel* BuildRewardBoxScreen(Node& canvas);
UIRatePanel* BuildRateDialog(Node& canvas);
UISpecialPanel* BuildSpecialOffer(Node& canvas);
UIWelcomePanel* BuildWelcomeGift(Node& canvas);

}  // namespace quintrel
