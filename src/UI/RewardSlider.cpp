/*
 * Turns a month's count of won days into the bar's place, a label such as "5/30" and the look of
 * each box. RewardSlider works out the days each box takes and passes them down, and the box shows
 * that number only while it is closed.
 */
#include "UI/RewardSlider.h"

#include <fmt/format.h>

#include "UI/BoxKind.h"

namespace quintrel {

void DailyBoxReward::SetData(int value, bool open) const {
    ItemLabel->Text = open ? "" : std::to_string(value);
    BoxImg->SetImage(open ? 1 : 0);
    BoxImg->SetNativeSize();
    CompleteImg->ImageComponent().Tint = open ? kWhite : kClear;
    CompleteImg->SetNativeSize();
}

void RewardSlider::SetData(int rewardCount, int monthCount) const {
    RewardLabel->Text = fmt::format("{}/{}", rewardCount, monthCount);
    CurSlider->SetValue(GetSliderValue(rewardCount, monthCount));
    for (int box = 0; box < Count(DailyBoxRewardList); ++box) {
        const int days = MonthBox::DaysFor(box, monthCount);
        DailyBoxRewardList[box]->SetData(days, rewardCount >= days);
    }
}

// Each box has a third of the bar, however many days the last one takes.
float RewardSlider::GetSliderValue(int rewardCount, int monthCount) const {
    constexpr int kBeforeLast = 2 * MonthBox::kDaysEach;
    // A full month reaches the very end. With three boxes and the default MaxSliderValue, the last
    // formula would stop at 2/3 + 0.305, about 0.97.
    if (rewardCount == monthCount) return 1;
    const float third = MaxSliderValue / MonthBox::kCount;
    if (rewardCount <= kBeforeLast) return third * static_cast<float>(rewardCount) / MonthBox::kDaysEach;
    return 2.0f / 3 + third * static_cast<float>(rewardCount - kBeforeLast) /
                          static_cast<float>(monthCount - kBeforeLast);
}

}  // namespace quintrel
