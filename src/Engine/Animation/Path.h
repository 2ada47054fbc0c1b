// A Catmull-Rom curve through points, walked at an even pace.
#pragma once

#include "Engine/Core/Types.h"

namespace quintrel {

class Path {
public:
    /// Needs at least one point. Lengths are measured at `resolution` samples a segment.
    Path(std::vector<Vec2> points, int resolution);

    /// The point after that share of the path's length.
    Vec2 At(float share) const;

private:
    /// `position` counts segments from the first point.
    Vec2 Spline(float position) const;

    std::vector<Vec2> mPoints;
    float mSampleStep;
    std::vector<float> mDistances{0};
};

}  // namespace quintrel
