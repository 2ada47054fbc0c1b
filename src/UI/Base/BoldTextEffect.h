// Thickens the glyphs between "<b>" and "</b>" by drawing them several times over.
#pragma once

#include "Engine/Ui/Label.h"

namespace quintrel {

class BoldTextEffect : public MeshEffect {
public:
    /// The opacity of the extra layers, and their number.
    float Alpha = 1;
    int Strength = 1;
    /// The last text, with its tags. While it is empty every glyph is thickened.
    std::string RichText;

    /// Hands the label the text without its tags.
    void SetText(const std::string& text);
    void ModifyMesh(Mesh& mesh) override;

private:
    void AddLayer(Mesh& mesh, int first, int end) const;

    /// Glyph indices.
    std::vector<int> mBegins, mEnds;
};

}  // namespace quintrel
