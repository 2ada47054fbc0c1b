// Mesh effects that bend, space and colour a label's glyphs.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Ui/Shadow.h"

namespace quintrel {

/// Sets the text on a curve that spans the label's width.
class FontCurve : public MeshEffect {
public:
    /// Height over distance from the left edge; the last key is kept at the right edge.
    Curve curve = Curve::Linear({{0, 0}, {1, 10}});
    float curveMultiplier = 1;

    void ModifyMesh(Mesh& mesh) override;

private:
    void OnEnable() override { OnRectSizeChanged(); }
    void OnRectSizeChanged() override;
};

/// Adds room between letters, away from the side that the text is aligned to.
class FontSpace : public MeshEffect {
public:
    float Spacing = 1;

    void ModifyMesh(Mesh& mesh) override;
};

/// Colours the whole text from bottom to top.
class FontGradient : public MeshEffect {
public:
    Color topColor = kWhite;
    Color bottomColor = kBlack;

    void ModifyMesh(Mesh& mesh) override;
};

/// A shadow that runs from the effect colour at the top of the text to another at its foot.
class GradientShadow : public Shadow {
public:
    Color gradientColor = kWhite;

    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace quintrel
