// The days of one month, in weeks that start on Sunday.
#pragma once

#include "UI/Daily/DateSelector.h"

namespace quintrel {

class CalendarSelector : public Component {
public:
    static constexpr int row = 6, colum = 7;
    /// Rows move this much further apart for each week that the month is short of the full grid.
    static constexpr float rowfix = 20;

    /// After a tap has selected a day.
    std::function<void(DateTime)> OnSelectDateChanged;
    Template DateTemplate;
    Node* UnusedRoot = nullptr;
    Vec2 DateSize{0}, Spacing{0};
    bool Clickable = true;
    /// One for each day of the month on show.
    std::vector<DateSelector*> DateList;
    DateTime CurMonthTime, CurSelectTime;

    /// Shows the date's month with that day selected.
    void Init(DateTime date, bool playAnima);
    void SelectDate(DateTime date);
    DateTime GetSelectTime() const { return CurSelectTime; }
    void SetClickable(bool clickable) { Clickable = clickable; }
    /// The minimum date for each weekday before the 1st, then the month's days.
    static std::vector<DateTime> GetMonthDayList(DateTime date, int& monthDay);

    void PlayShowSelect(const Action& callback) const;
    void StartFinishAnima(DateTime date) const;
    void ClearFx() const;

private:
    void LayOutMonth();
    Vec2 PlaceOf(int slot, int weeks) const;

    std::vector<DateSelector*> mDatePool;
};

}  // namespace quintrel
