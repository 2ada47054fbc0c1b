// The five reward boxes, and when a month's three fill.
#pragma once

#include "Engine/Core/DateTime.h"

namespace quintrel {

/// Also the number of the box's picture.
enum class BoxKind { Coin, FirstMonth, SecondMonth, LastMonth, Room };

constexpr bool IsMonthBox(BoxKind kind) {
    return kind != BoxKind::Coin && kind != BoxKind::Room;
}

/// A `box` counts from 0 here.
namespace MonthBox {

inline constexpr int kCount = 3;
inline constexpr int kDaysEach = 10;

constexpr BoxKind Kind(int box) {
    return static_cast<BoxKind>(box + 1);
}

/// The won days that fill it: the last box takes the whole month.
constexpr int DaysFor(int box, int daysInMonth) {
    return box == kCount - 1 ? daysInMonth : kDaysEach * (box + 1);
}

/// How analytics names a box of that month.
inline int EventId(DateTime date, int number) {
    return date.Year() * 1000 + date.Month() * 10 + number;
}

}  // namespace MonthBox
}  // namespace quintrel
