// The small value types that every layer speaks in.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Action = std::function<void()>;
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The view borrows the text's memory, so it holds good only while that text lives and is not
// changed.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The bytes are taken as they are, unchecked for valid UTF-8, and the view need not end in a zero.
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Runs a callback that may be unset.
template <class Signature, class... Args>
void Call(const std::function<Signature>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// The size of a container as the signed number that game rules count in.
template <class Container>
int Count(const Container& container) {
    // Being signed, Count(list) - 1 is -1 for an empty list, where the unsigned size would wrap
    // round to a huge number.
    return static_cast<int>(std::size(container));
}

// The factor is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8. A Color will do for T, as
// it has the three operators used here.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// An sRGB colour with straight alpha, every channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From the 0xRRGGBB that artists write.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xFF8000 the shifts by 16, 8 and 0 pick out 255, 128 and 0, so the channels are 1,
        // about 0.502 and 0. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Sums, differences and products treat alpha like the other channels and are not clamped; a
    // difference may be negative, which Lerp needs on its way to a darker colour.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The same colour in the 8 bits a channel that vertices carry.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(const Color& color) {
        const auto channel = [](float value) {
            // Adding a half makes the cast round to the nearest: 0.5 becomes 128. Clamping comes
            // first, because casting a float outside the range of the byte is undefined.
            return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    // The factor 1.0f makes each byte a float, since braces refuse the narrowing from an integer.
    constexpr Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }
    bool operator==(const Color32&) const = default;
};

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 Min{0}, Max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) / 2.0f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    // A rectangle of no width or height is empty, and so is one whose Max lies below its Min.
    bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // All four edges count as inside, so even an empty rectangle at a point contains that point.
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    // Rectangles that merely share an edge do not overlap, for their intersection has no width or
    // height.
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    // Rectangles that lie apart give an inverted result: spans 0 to 2 and 5 to 8 meet in 5 to 2, a
    // width of -3. Ask Empty() before using its size.
    Rect Intersection(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    // An empty rectangle still counts: joining with a default one stretches the result to the
    // origin. Start from a first point or rectangle instead.
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// A distance from each side of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

}  // namespace quintrel
