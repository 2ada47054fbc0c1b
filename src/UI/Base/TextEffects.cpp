/*
 * Rewrites the quads of a text mesh in place, to move, turn or tint glyphs. Positions are relative
 * to the node's pivot, and quads follow the order of the characters, which the spacing and the
 * shadow rely on.
 */
#include "UI/Base/TextEffects.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

namespace quintrel {
namespace {

/// Where `y` lies between two heights, from 0 to 1.
float ShareBetween(float from, float to, float y) {
    // Text without height would divide by zero, so it takes the `from` end.
    return from == to ? 0 : Clamp01((y - from) / (to - from));
}

/// How many spacings glyph `place` of a line of `length` moves to the right.
float SpacingSteps(float alignment, int place, int length) {
    // A line of three glyphs moves by 0, 1, 2 steps when aligned left, by -2, -1, 0 when aligned
    // right, and by -1, 0, 1 when centred.
    if (alignment < Anchor::Centre.x) return static_cast<float>(place);
    if (alignment > Anchor::Centre.x) return static_cast<float>(place - length + 1);
    return static_cast<float>(2 * place - length + 1) / 2;
}

}  // namespace

void FontCurve::OnRectSizeChanged() {
    if (!curve.Keys().empty()) curve.Keys().back().Time = GetNode().Size().x;
}

void FontCurve::ModifyMesh(Mesh& mesh) {
    // Distance from the left edge to the pivot. Adding it turns a mesh x into the curve's time.
    const float pivot = -GetNode().LocalRect().Min.x;
    const auto heightAt = [&](float x) { return curve.Evaluate(x + pivot) * curveMultiplier; };
    for (Quad& quad : mesh.Quads) {
        const Vec2 centre = (quad[0].Position + quad[2].Position) / 2.0f;
        const float lift = heightAt(centre.x);
        // The glyph is tangent to the circle that runs level through the pivot and on through the glyph.
        const Vec2 chord{centre.x, heightAt(0) - lift};
        const float squared = glm::dot(chord, chord);
        // The tangent turns by twice the chord's slope, and sin 2a is 2xy / (x² + y²). A chord of
        // 10 by 2 slopes at 11.3 degrees and gives 40 / 104, a turn of 22.6. A glyph right at the
        // pivot has no chord and stays level.
        const float angle = squared > 0 ? std::asin(Clamp01(2 * std::abs(chord.x * chord.y) / squared)) : 0;
        const Affine place =
            Affine::Of(centre + Vec2{0, lift}, glm::degrees(centre.x > 0 ? -angle : angle), Vec2{1});
        for (Vertex& vertex : quad) vertex.Position = place * (vertex.Position - centre);
    }
}

void FontSpace::ModifyMesh(Mesh& mesh) {
    const auto* label = GetNode().Get<Label>();
    if (!label) return LogError("Missing Text component");
    const std::u32string text = utf8::Decode(label->Text);
    for (std::size_t start = 0; start < text.size();) {
        // On the last line `find` returns npos, which `min` cuts to the text's end.
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        for (std::size_t glyph = start; glyph < std::min(end, mesh.Quads.size()); ++glyph) {
            const float steps = SpacingSteps(label->Alignment.x, static_cast<int>(glyph - start),
                                             static_cast<int>(end - start));
            for (Vertex& vertex : mesh.Quads[glyph]) vertex.Position.x += Spacing * steps;
        }
        // Skips the line break but still counts it, since quads are indexed by character, breaks
        // included.
        start = end + 1;
    }
}

void FontGradient::ModifyMesh(Mesh& mesh) {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : mesh.TriangleStream()) {
        lowest = std::min(lowest, vertex.Position.y);
        highest = std::max(highest, vertex.Position.y);
    }
    for (Quad& quad : mesh.Quads) {
        for (Vertex& vertex : quad) {
            vertex.Tint =
                Color32::From(Lerp(bottomColor, topColor, ShareBetween(lowest, highest, vertex.Position.y)));
        }
    }
}

void GradientShadow::ModifyMesh(Mesh& mesh) {
    if (mesh.Quads.empty()) return;
    // Copied before the loop tints and shifts the quads, which become the shadow. The untouched
    // copy goes in after them and so is drawn on top.
    const std::vector<Quad> text = mesh.Quads;
    const float top = text.front()[0].Position.y;
    const float foot = text.back()[3].Position.y;
    for (Quad& quad : mesh.Quads) {
        for (Vertex& vertex : quad) {
            vertex.Tint =
                Color32::From(Lerp(EffectColor, gradientColor, ShareBetween(top, foot, vertex.Position.y)));
            vertex.Position += EffectDistance;
        }
    }
    mesh.Quads.insert(mesh.Quads.end(), text.begin(), text.end());
}

}  // namespace quintrel
