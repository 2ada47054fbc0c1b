// Which days the calendar shows as won, and the searches for a day that is still to be played.
#pragma once

#include <optional>

#include "Engine/Core/DateTime.h"

namespace quintrel::DailyRecord {

DateTime FirstOfMonth(DateTime date);
/// The last day of the date's month, or now when that comes first.
DateTime LastPlayableDay(DateTime date);

bool IsWon(DateTime day);
/// Of the days of the date's month.
int CountWon(DateTime date);
/// The first day not won from `from` on to `to`, backwards when `to` is the earlier.
std::optional<DateTime> FindOpenDay(DateTime from, DateTime to);

}  // namespace quintrel::DailyRecord
