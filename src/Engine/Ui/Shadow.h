// A mesh effect that draws a label a second time, behind itself and to one side.
#pragma once

#include "Engine/Ui/Label.h"

namespace quintrel {

class Shadow : public MeshEffect {
public:
    Color EffectColor = kBlack.WithAlpha(0.5f);
    Vec2 EffectDistance{1, -1};

    void ModifyMesh(Mesh& mesh) override {
        const std::vector<Quad> text = mesh.Quads;
        for (Quad& quad : mesh.Quads) {
            for (Vertex& vertex : quad) {
                vertex.Position += EffectDistance;
                vertex.Tint = Color32::From(EffectColor.WithAlpha(EffectColor.a * vertex.Tint.ToColor().a));
            }
        }
        mesh.Quads.insert(mesh.Quads.end(), text.begin(), text.end());
    }
};

}  // namespace quintrel
