// One frame as plain data: textured quads in window pixels, back to front. Building it needs no GL.
#pragma once

#include <array>

#include "Engine/Core/Affine.h"
#include "Engine/Graphics/Texture.h"

namespace quintrel {

enum class Material { Normal, Additive, Grey };

struct Vertex {
    Vec2 Position{0};
    Vec2 Uv{0};
    Color32 Tint;

    bool operator==(const Vertex&) const = default;
};

/// Top left, top right, bottom right, bottom left.
using Quad = std::array<Vertex, 4>;

Quad MakeQuad(const Rect& area, const Rect& uv, Color32 tint = {});

class DrawList {
public:
    /// A run of quads that are drawn alike.
    struct Item {
        TextureRef Page;  ///< Null draws plain colour.
        Material Look = Material::Normal;
        Rect Clip;
        Rect Bounds;
        int FirstQuad = 0;
        int QuadCount = 0;
        bool Fleeting = false;
        bool Shade = false;

        bool operator==(const Item&) const = default;
    };

    /// How the quads of one Add are placed and coloured.
    struct Brush {
        Affine ToScreen;
        Color Tint;
        Rect Clip;
        Material Look = Material::Normal;
        /// Gone too soon for its filtering to be seen, so it need not have a draw call for its size.
        bool Fleeting = false;
        /// Darkens the screen beneath a dialog. What a frame draws up to a shade, the shade included, is
        /// drawn once and kept for as long as it stays the same (StillScreen).
        bool Shade = false;
    };

    void Reset(Vec2i screenSize);
    /// Drops what was drawn so far: the frame starts again from this colour.
    void Clear(Color background);
    /// Leaves out what is transparent or outside the clip.
    void Add(const TextureRef& page, std::span<const Quad> quads, const Brush& brush);

    Vec2i ScreenSize() const { return mScreenSize; }
    Color Background() const { return mBackground; }
    const std::vector<Item>& Items() const { return mItems; }
    /// Positions are window pixels from the lower left; colours have straight alpha.
    const std::vector<Quad>& Quads() const { return mQuads; }

    bool operator==(const DrawList&) const = default;

private:
    Vec2i mScreenSize{0};
    Color mBackground = kBlack;
    std::vector<Item> mItems;
    std::vector<Quad> mQuads;
};

}  // namespace quintrel
