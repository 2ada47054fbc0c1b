#include "UI/Daily/MonthSelector.h"

#include "Data/UserData.h"
#include "Engine/Core/Clock.h"
#include "GameFlow/AudioManager.h"
#include "Tools/GameTool.h"
#include "UI/Daily/DailyRecord.h"

namespace quintrel {

void MonthSelector::OnStart() {
    PreBtn->OnClick.Add(*this, [this] { Page(-1); });
    NextBtn->OnClick.Add(*this, [this] { Page(1); });
}

void MonthSelector::Page(int months) {
    if (!Clickable) return;
    AudioManager::PlayButtonSound();
    SetDate(CurTime.AddMonths(months));
    Call(OnMonthChanged, CurTime);
}

void MonthSelector::SetDate(DateTime date) {
    CurTime = DailyRecord::FirstOfMonth(date);
    // The first opening is saved as the first of its month, but a clock that was set back takes it as now.
    const DateTime start = UserData::ChallengeStartTime();
    GameTool::SetGroupState(
        PreGroup, start != DateTime::Min() && CurTime >= DailyRecord::FirstOfMonth(start).AddMonths(1));
    GameTool::SetGroupState(NextGroup, CurTime.AddMonths(1) <= App().GetClock().Now());
    MonthLabel->SetText(GlobalData::MonthKeys[CurTime.Month() - 1], {CurTime.Year()});
}

}  // namespace quintrel
