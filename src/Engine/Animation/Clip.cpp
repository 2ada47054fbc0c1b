/*
 * Holds tracks that each bind a curve to one property of a node. Sampling evaluates the curves at
 * one time and writes the values straight to the nodes, in the order the tracks were added, so a
 * later track wins over an earlier one on the same property.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Ui/Canvas.h"

namespace quintrel {
namespace {

void SetAlpha(const Node& node, float alpha) {
    if (auto* group = node.Get<CanvasGroup>()) {
        group->Alpha = alpha;
    } else if (auto* visual = node.Get<Tinted>()) {
        visual->Tint.a = alpha;
    }
}

void Apply(Node& node, Property property, float value) {
    switch (property) {
        case Property::X: node.AnchoredPosition.x = value; break;
        case Property::Y: node.AnchoredPosition.y = value; break;
        case Property::Scale: node.SetScale(value); break;
        case Property::ScaleX: node.Scale.x = value; break;
        case Property::ScaleY: node.Scale.y = value; break;
        case Property::Rotation: node.Rotation = value; break;
        // A curve may run past its keys' range, as the back easings do, so alpha is clamped here.
        case Property::Alpha: SetAlpha(node, Clamp01(value)); break;
        case Property::Active: node.SetActive(value >= 0.5f); break;
    }
}

}  // namespace

Clip& Clip::Key(Node& node, Property property, const std::vector<Vec2>& keys) {
    return Track(node, property, Curve::Smooth(keys));
}

Clip& Clip::Track(Node& node, Property property, Curve curve) {
    // The end time has to be read before the curve is moved away. A named easing ends at 1, so it
    // makes the clip last at least one second.
    Lasting(curve.EndTime());
    mTracks.push_back({&node, property, std::move(curve)});
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    mLength = std::max(mLength, seconds);
    return *this;
}

void Clip::Sample(float seconds) const {
    for (const Binding& track : mTracks) {
        // The target is held weakly: a track whose node is gone is skipped, and the others still
        // play.
        if (track.Target) Apply(*track.Target, track.What, track.Values.Evaluate(seconds));
    }
}

}  // namespace quintrel
