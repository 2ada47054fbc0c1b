// What a won level earns at its level end: a step of the coin box (with the box's coins when the step
// fills it), the room fragments of the rooms layout, and the props of the month's box that a daily level
// fills. It is worked out and saved with the win, in the frame of the win, and paid from that record.
// So a game that ends before its level end has shown (killed, a terminal closed, a battery gone) pays
// it once at its next start, and a level end pays nothing that no win earned.
#pragma once

#include <optional>

#include "Engine/Core/DateTime.h"

namespace quintrel {

struct WinEarnings {
    /// The first saved stage whose win fills a step of the coin box. The saved stage is already the next
    /// level's, so this is the end of level 3.
    static constexpr int kFirstBoxStage = 4;

    bool CoinBoxStep = false;
    int Fragments = 0;
    /// The month's box that the day fills, counted from 0.
    std::optional<int> MonthBox;

    bool operator==(const WinEarnings&) const = default;

    /// What the level just won earns, read after its win has been recorded; the fragments are drawn here.
    static WinEarnings OfThisWin();
    /// The fragments of one level end on the rooms layout: 1, or now and then 2.
    static int DrawFragments();
    /// Saves it as unpaid. One still unpaid from an earlier win is paid first, so that none is lost.
    static void Record(const WinEarnings& earned);
    /// What the last win recorded, while it is unpaid.
    static std::optional<WinEarnings> Unpaid();
    /// Pays the record, if there is one, and clears it in the same frame. Answers the coins that it paid,
    /// for a counter to count up: showing them is the level end's.
    static int PayUnpaid();
    /// Clears the record unpaid: a skipped level earns none of it.
    static void Forget();
    /// The counted levels that fill the coin box that is filling now: the first takes more.
    static int CoinBoxSize();
};

/// Where a month's boxes stand after a daily level of that month.
struct MonthBoxStanding {
    /// The days of the month won, that day's among them.
    int WonDays = 0;
    /// The box that they fill towards, counted from 0, and the won days that fill it.
    int Box = 0;
    int DaysToFill = 0;

    static MonthBoxStanding On(DateTime day);
    bool IsFull() const { return WonDays == DaysToFill; }
};

}  // namespace quintrel
