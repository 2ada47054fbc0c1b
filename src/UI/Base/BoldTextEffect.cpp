/*
 * Splits tagged text into plain text for the label and glyph ranges for the mesh, then adds quads
 * over those ranges. SetText records where each tag falls, and ModifyMesh later pairs the recorded
 * positions and has AddLayer extend the mesh. The ranges index quads, so they fit only a mesh with
 * one quad per character of the plain text.
 */
#include "UI/Base/BoldTextEffect.h"

#include "Engine/Core/Utf8.h"

namespace quintrel {

void BoldTextEffect::SetText(const std::string& text) {
    constexpr std::string_view kBeginTag = "<b>", kEndTag = "</b>";
    RichText = text;
    mBegins.clear();
    mEnds.clear();
    std::string plain;
    for (std::string_view rest = text; !rest.empty();) {
        if (rest.starts_with(kBeginTag)) {
            // Counted in characters, not bytes, of the text so far: "a<b>bc</b>d" records begin 1
            // and end 3 in "abcd".
            mBegins.push_back(utf8::Length(plain));
            rest.remove_prefix(kBeginTag.size());
        } else if (rest.starts_with(kEndTag)) {
            mEnds.push_back(utf8::Length(plain));
            rest.remove_prefix(kEndTag.size());
        } else {
            plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    if (auto* label = GetNode().Get<Label>()) {
        label->Text = plain;
        label->InvalidateMesh();
    }
}

void BoldTextEffect::ModifyMesh(Mesh& mesh) {
    if (RichText.empty()) {
        for (int layer = 0; layer < Strength; ++layer) AddLayer(mesh, 0, Count(mesh.Quads));
        return;
    }
    // A label that is cut short has fewer glyphs than its tags count on.
    const int glyphs = Count(mesh.Quads);
    // The first begin goes with the first end, and so on; a tag left without a partner thickens
    // nothing.
    for (int pair = 0; pair < std::min(Count(mBegins), Count(mEnds)); ++pair) {
        for (int layer = 0; layer < Strength; ++layer)
            AddLayer(mesh, mBegins[pair], std::min(mEnds[pair], glyphs));
    }
}

void BoldTextEffect::AddLayer(Mesh& mesh, int first, int end) const {
    constexpr float kOpaque = 255;
    const auto* label = GetNode().Get<Label>();
    const Color32 color = Color32::From(label ? label->Tint : kBlack);
    for (int glyph = first; glyph < end; ++glyph) {
        // The copy at the end keeps the old tint, while the quad at its old index is recoloured
        // below.
        mesh.Quads.push_back(Quad(mesh.Quads[glyph]));
        for (Vertex& vertex : mesh.Quads[glyph]) {
            // Both opacities run to 255, so one factor is divided out: 0.5 * 255 * 255 / 255 =
            // 127.5, stored as 127. An Alpha above 1 is held at 255.
            const float alpha = Alpha * static_cast<float>(color.a * vertex.Tint.a) / kOpaque;
            vertex.Tint = {color.r, color.g, color.b,
                           static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, kOpaque))};
        }
    }
}

}  // namespace quintrel
