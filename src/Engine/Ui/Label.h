// Text in the interface: shaped, wrapped and drawn sharp at the window's real resolution.
#pragma once

#include <memory>

#include "Engine/Ui/Graphic.h"

namespace quintrel {

class TextBlock;

/// A label's glyphs in its node's space, one quad each, in logical order. Quad i belongs to code point i
/// of the text without its tags, and is empty where that draws nothing, so a text that fits has at least
/// as many quads as code points. A text that is cut short has quads only for the glyphs that are drawn.
/// Effects leave the texture coordinates as they are.
struct Mesh {
    std::vector<Quad> Quads;

    /// Six vertices a glyph: its corners 0, 1, 2, 2, 3, 0.
    std::vector<Vertex> TriangleStream() const;
    void SetTriangleStream(std::span<const Vertex> stream);
};

/// Beside a label: may move, add or recolour its glyphs each time they are rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

/// Shows UTF-8 text in logical order, with `<color=#RRGGBB>` and `<color=#RRGGBBAA>` tags. Lines that
/// do not fit its rectangle are left out. The lines move up or down as little as keeps their ink, edge
/// included, inside the rectangle.
class Label : public Graphic {
public:
    /// The fields may be changed at any time.
    std::string Text;
    /// The em size in interface units.
    float FontSize = 48;
    /// Where the text gathers in the rectangle. Left and right change places for an Arabic text.
    Vec2 Alignment = Anchor::Centre;
    bool Wrap = true;
    bool RichText = true;
    /// Shrinks from FontSize towards MinFontSize until all fits, ink and edge included, without breaking
    /// inside a word. In a rectangle with room for one line only at FontSize, the text keeps to one line as
    /// long as MinFontSize allows, and only then wraps.
    bool BestFit = false;
    float MinFontSize = 30;
    /// An edge around the glyphs, drawn `OutlineDrop` units lower as well to give them depth.
    float OutlineWidth = 0;
    float OutlineDrop = 0;
    Color OutlineColor = kBlack;

    Label();
    ~Label() override;

    /// The language of every label, such as "ja" or "zh-TW": it chooses glyph forms.
    static void SetLanguage(std::string tag);

    /// Its width on one line, and its height at the rectangle's width.
    Vec2 PreferredSize() override;
    /// Whether all of the text is drawn inside the rectangle.
    bool Fits();
    /// Whether a word is too long for a line, and goes on in the next.
    bool BreaksWord();
    bool HasMissingGlyphs();
    /// Has the mesh effects run again, after one of their settings has changed.
    void InvalidateMesh();
    /// As the effects left it.
    const Mesh& GetMesh();
    /// FontSize, or what best fit has made of it.
    float DrawnFontSize();
    /// The upright line, of no width, before a code point or after the last one.
    Rect CaretAt(int index);

    void Draw(DrawList& list, const Surroundings& surroundings) override;

private:
    struct Cache;

    /// Effects run even while the label is transparent, because fitting depends on what they count.
    void OnLayout() override { GetMesh(); }
    const TextBlock& Block();
    void BuildMesh();

    std::unique_ptr<Cache> mCache;
};

}  // namespace quintrel
