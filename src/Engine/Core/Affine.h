// A 2D transform: where a space's axes and origin lie in another space.
#pragma once

#include <cmath>
#include <optional>

#include "Engine/Core/Types.h"

namespace quintrel {

struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    Vec2 Direction(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + Origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }

    Vec2 Scale() const { return {glm::length(X), glm::length(Y)}; }
    float Degrees() const { return glm::degrees(std::atan2(X.y, X.x)); }

    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height();
        return Rect::Around(*this * rect.Centre(), size);
    }

    /// None when the transform flattens the plane.
    std::optional<Affine> Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        if (!std::isnormal(determinant)) return std::nullopt;
        Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, Vec2{0}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};

}  // namespace quintrel
