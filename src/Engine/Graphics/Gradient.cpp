/*
 * Builds gradients from stops and reads colours off them by blending the two stops around a point.
 */
#include "Engine/Graphics/Gradient.h"

namespace quintrel {

Gradient Gradient::Through(const std::vector<Color>& colors) {
    Gradient gradient;
    // Three colours lie at 0, 0.5 and 1; a single one divides by 1, not zero.
    const float step = 1.0f / static_cast<float>(std::max(Count(colors) - 1, 1));
    for (const Color& color : colors) {
        gradient.Stops.push_back({static_cast<float>(gradient.Stops.size()) * step, color});
    }
    return gradient;
}

Gradient Gradient::Fade(float in, float out) {
    return {{{0, kWhite.WithAlpha(0)}, {in, kWhite}, {out, kWhite}, {1, kWhite.WithAlpha(0)}}};
}

Color Gradient::Evaluate(float at) const {
    if (Stops.empty()) return kWhite;
    // Finds the first stop strictly past `at`, so with sorted stops the divisor below is above
    // zero even where two stops coincide.
    const auto next = std::ranges::upper_bound(Stops, at, {}, &Stop::At);
    if (next == Stops.begin()) return next->Value;
    const Stop& from = *(next - 1);
    if (next == Stops.end()) return from.Value;
    return Lerp(from.Value, next->Value, (at - from.At) / (next->At - from.At));
}

Color MinMaxGradient::Evaluate(float at, float chance) const {
    if (Pick != Mode::RandomStop || Colors.Stops.empty())
        return Colors.Evaluate(Pick == Mode::Along ? at : chance);
    // With four stops, 0.99 picks index 3; a chance of 1 would index past the end.
    return Colors.Stops[static_cast<std::size_t>(chance * static_cast<float>(Colors.Stops.size()))].Value;
}

}  // namespace quintrel
