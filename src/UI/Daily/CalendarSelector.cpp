/*
 * Keeps one pooled cell per day of the month and places the cells on a grid. Init lays out the
 * cells only when the month changes, but refreshes their state and selection each time. Taps come
 * back from a cell through SelectDate, which updates the cells before it tells the owner.
 */
#include "UI/Daily/CalendarSelector.h"

#include "Tools/GameTool.h"
#include "UI/Daily/DailyRecord.h"

namespace quintrel {

void CalendarSelector::Init(DateTime date, bool playAnima) {
    CurSelectTime = date.Date();
    if (!GameTool::IsSameMonth(CurMonthTime, date)) {
        CurMonthTime = DailyRecord::FirstOfMonth(date);
        LayOutMonth();
    }
    for (DateSelector* cell : DateList) {
        cell->UpdateDate();
        cell->SelectTime(CurSelectTime, playAnima);
    }
}

void CalendarSelector::LayOutMonth() {
    int days = 0;
    const std::vector<DateTime> slots = GetMonthDayList(CurMonthTime, days);
    while (Count(DateList) < days)
        DateList.push_back(GameTool::GetObjectFromPool(DateTemplate, mDatePool, GetNode()));
    for (; Count(DateList) > days; DateList.pop_back()) {
        GameTool::ReturnObjectToPool(DateList.back(), mDatePool, *UnusedRoot);
    }

    const int weeks = GameTool::GetWeekInMonth(CurMonthTime);
    // The blank slots before the 1st get no cell. In a month that starts on a Wednesday the first
    // cell takes slot 3.
    int slot = Count(slots) - days;
    for (DateSelector* cell : DateList) {
        cell->InitDate(slots[slot], PlaceOf(slot, weeks), [this](DateTime day) { SelectDate(day); });
        ++slot;
    }
}

// Measured from the grid's centre: slot 0 lies 3 columns left and 2.5 rows up. In a month of 5
// weeks, row 4 drops by a further 4 * 1 * 20 = 80.
Vec2 CalendarSelector::PlaceOf(int slot, int weeks) const {
    const int week = slot / colum;
    const Vec2 fromCentre = Vec2(slot % colum, -week) + Vec2(1 - colum, row - 1) / 2.0f;
    return (DateSize + Spacing) * fromCentre - Vec2(0, week * (row - weeks)) * rowfix;
}

std::vector<DateTime> CalendarSelector::GetMonthDayList(DateTime date, int& monthDay) {
    const DateTime first = DailyRecord::FirstOfMonth(date);
    monthDay = DateTime::DaysInMonth(date.Year(), date.Month());
    std::vector<DateTime> slots(first.DayOfWeek());
    for (int day = 0; day < monthDay; ++day) slots.push_back(first.AddDays(day));
    return slots;
}

void CalendarSelector::SelectDate(DateTime date) {
    if (!Clickable) return;
    CurSelectTime = date;
    for (DateSelector* cell : DateList) cell->SelectTime(date, false);
    Call(OnSelectDateChanged, date);
}

// Unselected cells ignore the call, so the callback runs for the selected day only.
void CalendarSelector::PlayShowSelect(const Action& callback) const {
    for (const DateSelector* cell : DateList) cell->PlayShowSelect(callback);
}

void CalendarSelector::StartFinishAnima(DateTime date) const {
    for (DateSelector* cell : DateList) cell->StartFinishAnima(date);
}

void CalendarSelector::ClearFx() const {
    for (const DateSelector* cell : DateList) cell->ClearFx();
}

}  // namespace quintrel
