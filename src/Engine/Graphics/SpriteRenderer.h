// Draws a sprite in world space, centred on its node.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Visual.h"

namespace quintrel {

class SpriteRenderer : public Tinted {
public:
    static constexpr float kPixelsPerUnit = 100;

    explicit SpriteRenderer(Sprite sprite = {}) : Source(std::move(sprite)) {}

    Sprite Source;

    void Draw(DrawList& list, const Surroundings& surroundings) override {
        if (!Source) return;
        const Quad quad = MakeQuad(Rect::Around(Vec2{0}, Source->Size / kPixelsPerUnit), Source->Uv);
        list.Add(Source->Page, {&quad, 1}, surroundings.Brush(Tint, Look));
    }
};

}  // namespace quintrel
