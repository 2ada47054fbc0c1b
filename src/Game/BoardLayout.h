// The arithmetic of the board: how tall a tube is, where its balls sit, and where the tubes stand.
// Lengths are board units, before the board is scaled to fit; heights count from a tube's foot.
#pragma once

#include "Engine/Core/Types.h"

namespace quintrel::BoardLayout {

inline constexpr float TopHeight = 88;
inline constexpr float TopSpace = -1.16f;
inline constexpr float BallSpace = 9.3f;
inline constexpr float BallHeight = 116;
inline constexpr float FirstBallY = 76.5f;
inline constexpr float SelectBallIncreseY = 72;
inline constexpr float VerticalSpace = 168;
inline constexpr int MaxRowTubeCount = 8;
inline constexpr float MaxScale = 1;

float GetTubeHeight(int slots);
/// Of the ball that has `ballsBelow` balls under it.
float GetBallY(int ballsBelow);
/// Of the ball that is lifted out of a tube of that many slots.
float GetSelectY(int slots);

/// The fewest rows that hold that many tubes.
int GetRowCount(int tubes);

struct Grid {
    /// The foot of each tube, from the centre of the board.
    std::vector<Vec2> Feet;
    Vec2 Size{0};

    /// The largest scale, within the limits, at which it fits the room.
    float ScaleToFit(Vec2 room, float minScale) const;
};

/// Centred rows of tubes, each tube given by its slots. The upper rows take the odd ones.
Grid Arrange(std::span<const int> tubeSlots, int rows, float tubeWidth);

}  // namespace quintrel::BoardLayout
