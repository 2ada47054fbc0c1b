/*
 * Measures the curve once, by adding up the straight distances between samples, and then turns a
 * share of the length back into a position on the spline. That keeps the pace even where the
 * points lie unevenly.
 */
#include "Engine/Animation/Path.h"

#include <glm/gtx/spline.hpp>

namespace quintrel {

Path::Path(std::vector<Vec2> points, int resolution)
    : mPoints(std::move(points)), mSampleStep(1.0f / static_cast<float>(resolution)) {
    Vec2 previous = mPoints.front();
    // The table already starts with 0 for the first point. Three points at resolution 10 add 20
    // distances.
    for (int sample = 1; sample <= (Count(mPoints) - 1) * resolution; ++sample) {
        const Vec2 point = Spline(static_cast<float>(sample) * mSampleStep);
        mDistances.push_back(mDistances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec2 Path::At(float share) const {
    const float distance = Clamp01(share) * mDistances.back();
    // The first distance strictly beyond is taken, so samples that coincide are passed over and
    // the division below never has a zero divisor. At the full length, or with a single point,
    // there is none, and the last point is the answer.
    const auto next = std::ranges::upper_bound(mDistances, distance);
    if (next == mDistances.end()) return mPoints.back();
    const auto before = next - 1;
    const float within = (distance - *before) / (*next - *before);
    return Spline((static_cast<float>(before - mDistances.begin()) + within) * mSampleStep);
}

Vec2 Path::Spline(float position) const {
    const auto segment = static_cast<int>(position);
    const auto point = [&](int offset) {
        // Beyond either end the end point stands in for the missing neighbour.
        return mPoints[std::clamp(segment + offset, 0, Count(mPoints) - 1)];
    };
    return glm::catmullRom(point(-1), point(0), point(1), point(2), position - static_cast<float>(segment));
}

}  // namespace quintrel
