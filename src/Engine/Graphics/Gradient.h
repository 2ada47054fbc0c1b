// Colours that change along the way, and the ways in which a particle can pick one.
#pragma once

#include "Engine/Core/Types.h"

namespace quintrel {

struct Gradient {
    struct Stop {
        float At;
        Color Value;
    };

    /// In rising order, from 0 to 1. With none the gradient is white.
    std::vector<Stop> Stops;

    /// The colours at even distances.
    static Gradient Through(const std::vector<Color>& colors);
    /// White that fades in until `in` and out from `out`.
    static Gradient Fade(float in, float out);

    Color Evaluate(float at) const;
};

struct MinMaxGradient {
    enum class Mode {
        Along,        ///< The gradient at the present point.
        RandomColor,  ///< Any point of the gradient, the same for a particle's whole life.
        RandomStop,   ///< One of the gradient's stops, unblended.
    };

    MinMaxGradient(Color color = kWhite) : Colors{{{0, color}}} {}
    MinMaxGradient(Gradient colors, Mode pick = Mode::Along) : Colors(std::move(colors)), Pick(pick) {}

    Gradient Colors;
    Mode Pick = Mode::Along;

    /// `chance` runs from 0 up to 1.
    Color Evaluate(float at, float chance) const;
};

}  // namespace quintrel
