// The calendar's bar of won days, with the month's three boxes along it.
#pragma once

#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class DailyBoxReward : public Component {
public:
    /// Closed, then open.
    ChangeImage* BoxImg = nullptr;
    /// The tick of an open box.
    ChangeImage* CompleteImg = nullptr;
    /// The days that a closed box takes.
    Label* ItemLabel = nullptr;

    void SetData(int value, bool open) const;
};

class RewardSlider : public Component {
public:
    Label* RewardLabel = nullptr;
    Slider* CurSlider = nullptr;
    std::vector<DailyBoxReward*> DailyBoxRewardList;
    /// The last box covers the bar from here on.
    float MaxSliderValue = 0.916f;

    /// `rewardCount` of the month's `monthCount` days are won.
    void SetData(int rewardCount, int monthCount) const;
    float GetSliderValue(int rewardCount, int monthCount) const;
};

}  // namespace quintrel
