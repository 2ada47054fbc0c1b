// The record of one slot of the board.
#pragma once

#include <fmt/format.h>

#include <string>

namespace quintrel {

struct BallData {
    BallData() = default;
    BallData(int ballID, int color, int mask) : BallID(ballID), Color(color), Mask(mask) {}

    /// The slot's number when the board was built; the record keeps it as it moves.
    int BallID = 0;
    /// 0 an empty slot, 1 to 14 a ball.
    int Color = 0;
    /// 0 plain, 1 hidden. For pair k, 100k + 2 is its key and 100k + 3 its lock, or 100k + 4 and
    /// 100k + 5 while their colours are hidden.
    int Mask = 0;
    bool HasGold = false;
    /// 3 intact, 2 and 1 cracked, 0 or less broken.
    int GoldState = 0;
    /// Which crack picture a gold ball shows.
    int GoldType = 0;

    std::string ToString() const {
        return fmt::format("{{BallID={0}, Color={1}, Mask={2}}}", BallID, Color, Mask);
    }
    bool operator==(const BallData&) const = default;
};

}  // namespace quintrel
