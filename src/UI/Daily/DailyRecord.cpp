/*
 * Answers from the challenge state that UIDataManager holds, so that state must be up to date
 * before these are called. Days are looked up by their distance from the challenge's start.
 */
#include "UI/Daily/DailyRecord.h"

#include "Data/GlobalData.h"
#include "Engine/Core/Clock.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"

namespace quintrel::DailyRecord {

DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

DateTime LastPlayableDay(DateTime date) {
    // For a month still to come this is now, which lies before that month's 1st. Callers must
    // allow for that.
    return std::min(FirstOfMonth(date).AddMonths(1).AddDays(-1), App().GetClock().Now());
}

bool IsWon(DateTime day) {
    const int index = GameTool::GetDays(day, GlobalData::ChallengeStartTime) - 1;
    return UIDataManager::Instance()->ShowChallengeState().GetStateByIndex(index);
}

int CountWon(DateTime date) {
    return GameTool::GetChallengeCountInMonth(GlobalData::ChallengeStartTime, date,
                                              UIDataManager::Instance()->ShowChallengeState());
}

std::optional<DateTime> FindOpenDay(DateTime from, DateTime to) {
    const int step = to < from ? -1 : 1;
    for (DateTime day = from.Date();; day = day.AddDays(step)) {
        if (!IsWon(day)) return day;
        // Tested after the day itself, so both ends are searched, even when they are the same day.
        if (day == to.Date()) return std::nullopt;
    }
}

}  // namespace quintrel::DailyRecord
