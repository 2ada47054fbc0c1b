// The glyph counter of a label, and a scaler that follows it.
#pragma once

#include "Engine/Ui/Label.h"

namespace quintrel {

class FontSize : public MeshEffect {
public:
    /// The height of the first glyph.
    float Size = 0;
    float ShowCharCount = 0;

    void ModifyMesh(Mesh& mesh) override {
        if (mesh.Quads.empty()) return;
        Size = std::abs(mesh.Quads[0][0].Position.y - mesh.Quads[0][2].Position.y);
        ShowCharCount = static_cast<float>(mesh.Quads.size());
    }
};

/// Keeps its object in proportion to another label's glyphs.
class ScaleByText : public Component {
public:
    /// The font size at which the object has scale 1.
    float TextSize = 1;
    FontSize* ParentTextFont = nullptr;

private:
    static constexpr float kGlyphShareOfFontSize = 0.756f;

    void OnUpdate() override { GetNode().SetScale(ParentTextFont->Size / TextSize / kGlyphShareOfFontSize); }
};

}  // namespace quintrel
