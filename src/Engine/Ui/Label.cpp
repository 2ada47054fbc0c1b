/*
 * Turns a label's text into a shaped block, the block into a mesh of one quad a glyph, and the
 * mesh into the quads that are drawn. Each stage is made on demand and compared with what it was
 * made from, so the public fields can change without notice. Block() comes first, because a new
 * block makes the mesh out of date, and a new mesh in turn clears the drawn quads. Layout already
 * asks for the mesh, and Draw asks again in case something has changed since.
 */
#include "Engine/Ui/Label.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/GlyphQuads.h"
#include "Engine/Ui/TaggedText.h"
#include "Engine/Ui/TextBlock.h"

namespace quintrel {
namespace {

constexpr std::array kStreamCorners{0, 1, 2, 2, 3, 0};

// Kept in the application's state and shared by all labels. None is told of a change: each notices
// when Block() next compares the tag.
struct TextLanguage {
    std::string Tag = "en";
};

/// Follows a label's scale only once that has come to rest, so that a tween never has it painted anew.
class RestingScale {
public:
    /// Both are pixels per unit: what the label is drawn at now, and what to paint its glyphs at.
    float Follow(float drawn) {
        // The window's own resolution is divided out here and multiplied back at the end, so a
        // resized window takes effect at once and only the label's own scale has to come to rest.
        const float window = RootCanvas::PixelsPerUnit();
        const float scale = drawn / window;
        // A label that jumps from 1 to 0.5 counts 0 on the first call, then 1, 2 and 3, and only
        // the fourth call takes 0.5 as the resting scale.
        mStillFrames =
            Same(scale, std::exchange(mLast, scale)) ? std::min(mStillFrames + 1, kFramesToRest) : 0;
        if (mStillFrames == kFramesToRest && !Same(scale, mResting)) mResting = scale;
        // What rested small and is now growing would be a blur all the way up.
        if (mResting < 1 && scale > mResting * kMostStretch) mResting = 1;
        return window * mResting;
    }

private:
    static constexpr int kFramesToRest = 3;
    // Glyphs painted at a resting scale of 0.5 are stretched until the label passes 0.6, then
    // painted for scale 1.
    static constexpr float kMostStretch = 1.2f;

    static bool Same(float a, float b) { return std::abs(a - b) <= b * 1e-4f; }

    float mResting = 1;
    float mLast = 1;
    int mStillFrames = 0;
};

/// Brings the list up to date with the node's enabled effects; answers whether it was out of date.
bool TrackEffects(const Node& node, std::vector<MeshEffect*>& effects) {
    bool changed = false;
    std::size_t count = 0;
    for (const auto& component : node.Components()) {
        if (component->AsVisual() || !component->IsActiveAndEnabled()) continue;
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (!effect) continue;
        if (count == effects.size()) effects.push_back(nullptr);
        // Compared place by place, so effects that merely change their order count as a change
        // too.
        changed |= std::exchange(effects[count++], effect) != effect;
    }
    // Catches effects that dropped off the end, and so must come before the resize.
    changed |= count != effects.size();
    effects.resize(count);
    return changed;
}

/// Spreads drawn glyphs, sorted by code point, so that each has its code point's place. The others of a
/// cluster take the places after it, and go to the end when the cluster has more glyphs than code points.
void SpreadOverCharacters(std::vector<Quad>& quads, const std::vector<int>& characters,
                          const TextBlock& block, int count, Color32 tint) {
    const std::vector<Quad> drawn = std::exchange(quads, {});
    const int length = Count(block.Shaped().Characters);
    const auto pad = [&](int upTo) {
        while (Count(quads) < upTo) {
            // An empty quad has all its corners at the caret, so that an effect still finds a
            // sensible position there.
            const Vec2 pen = block.CaretAt(Count(quads));
            quads.push_back(GlyphQuads::MeshQuad({pen, pen}, GlyphQuads::kNoGlyph, tint));
        }
    };
    std::vector<Quad> surplus;
    for (int i = 0; i < Count(drawn); ++i) {
        pad(characters[i]);
        // With glyphs at characters 0, 0, 2 and a length of 3, the second glyph takes place 1,
        // since the next cluster starts at 2. With 0, 0, 1 and a length of 2, place 1 belongs to
        // the next cluster, so the second glyph goes to the surplus.
        const auto nextCluster = std::ranges::upper_bound(characters, characters[i]);
        const int end = nextCluster == characters.end() ? length : *nextCluster;
        (Count(quads) < end ? quads : surplus).push_back(drawn[i]);
    }
    pad(length);
    quads.insert(quads.end(), surplus.begin(), surplus.end());
    // The caller counts the text with its tags, so a tagged text can get further empty quads here.
    pad(count);
}

}  // namespace

std::vector<Vertex> Mesh::TriangleStream() const {
    std::vector<Vertex> stream;
    stream.reserve(Quads.size() * kStreamCorners.size());
    for (const Quad& quad : Quads) {
        for (const int corner : kStreamCorners) stream.push_back(quad[corner]);
    }
    return stream;
}

void Mesh::SetTriangleStream(std::span<const Vertex> stream) {
    Quads.clear();
    // Vertices left over at the end, fewer than six, are dropped: 14 vertices make two quads.
    for (; stream.size() >= kStreamCorners.size(); stream = stream.subspan(kStreamCorners.size())) {
        // Places 3 and 5 repeat corners 2 and 0 and are not read, so a change made only to those
        // copies is lost.
        Quads.push_back({stream[0], stream[1], stream[2], stream[4]});
    }
}

/// Three stages, each kept with what it was made from: the text block, the mesh, and the drawn quads.
struct Label::Cache {
    // These four are what the block was built from, and Block() compares them with the present
    // values.
    std::string Text, Language;
    bool RichText = false;
    TextBlock::Style Style;
    TaggedText Tagged;
    std::optional<TextBlock> Block;
    std::optional<Vec2> Preferred;

    bool MeshIsCurrent = false;
    Color Tint;
    std::vector<MeshEffect*> Effects;
    // Each glyph's quad carries an index into this list, so quads can be reordered or padded
    // without touching it.
    std::vector<Glyph> Glyphs;
    Mesh Geometry;

    RestingScale Scale;
    GlyphQuads Drawn;
};

Label::Label() : mCache(std::make_unique<Cache>()) {}

// Defined here because the unique_ptr can only delete Cache where that type is complete.
Label::~Label() = default;

void Label::SetLanguage(std::string tag) {
    App().State<TextLanguage>().Tag = std::move(tag);
}

const TextBlock& Label::Block() {
    Cache& cache = *mCache;
    const std::string& language = App().State<TextLanguage>().Tag;
    // Without best fit the smallest size equals FontSize, so a change to MinFontSize alone
    // rebuilds nothing.
    const TextBlock::Style style{
        GetNode().LocalRect(), Alignment,  FontSize, BestFit ? MinFontSize : FontSize, Wrap,
        OutlineWidth,          OutlineDrop};
    const auto wanted = std::tie(style, RichText, Text, language);
    auto built = std::tie(cache.Style, cache.RichText, cache.Text, cache.Language);
    if (cache.Block && built == wanted) return *cache.Block;

    // The tie holds references, so this assignment writes the new values into the cache.
    built = wanted;
    cache.Tagged = RichText ? TaggedText::Parse(Text) : TaggedText{Text};
    cache.Preferred.reset();
    InvalidateMesh();
    return cache.Block.emplace(cache.Tagged.Plain, language, style);
}

const Mesh& Label::GetMesh() {
    Cache& cache = *mCache;
    Block();
    // TrackEffects stands first because it must run each time: it also refreshes the list that is
    // used below.
    if (TrackEffects(GetNode(), cache.Effects) || cache.Tint != Tint) InvalidateMesh();
    // Marked current before it is built, so an effect that calls InvalidateMesh() while it runs
    // gets another build at the next call.
    if (std::exchange(cache.MeshIsCurrent, true)) return cache.Geometry;

    cache.Tint = Tint;
    cache.Drawn.Clear();
    BuildMesh();
    for (MeshEffect* effect : cache.Effects) effect->ModifyMesh(cache.Geometry);
    return cache.Geometry;
}

void Label::BuildMesh() {
    Cache& cache = *mCache;
    const TextBlock& block = *cache.Block;
    const auto colorOf = [&colors = cache.Tagged.Colors, this](int character) {
        // A tag replaces the tint's colour but not its fading: a tag's alpha of 0.5 under a tint's
        // of 0.5 gives 0.25.
        const auto tagged = character < Count(colors) ? colors[character] : std::nullopt;
        return Color32::From(tagged ? tagged->WithAlpha(tagged->a * Tint.a) : Tint);
    };

    std::vector<Quad>& quads = cache.Geometry.Quads;
    std::vector<int> characters;
    quads.clear();
    cache.Glyphs.clear();
    for (int line = 0; line < block.ShownLines(); ++line) {
        const Affine toNode = Affine::Of(block.LineOrigin(line), 0, Vec2{block.FontSize()});
        for (const auto& [shape, pen, character] : block.Shaped().Lines[line].Glyphs) {
            const Rect ink{toNode * (pen + shape.Ink.Min), toNode * (pen + shape.Ink.Max)};
            quads.push_back(GlyphQuads::MeshQuad(ink, Count(cache.Glyphs), colorOf(character)));
            cache.Glyphs.push_back(shape);
            characters.push_back(character);
        }
    }
    // When lines are left out, the quads stay as they are, one for each drawn glyph.
    if (block.ShowsAllLines()) {
        SpreadOverCharacters(quads, characters, block, utf8::Length(Text), Color32::From(Tint));
    }
}

void Label::InvalidateMesh() {
    mCache->MeshIsCurrent = false;
}

Vec2 Label::PreferredSize() {
    Block();
    Cache& cache = *mCache;
    if (!cache.Preferred)
        cache.Preferred = TextBlock::Measure(cache.Tagged.Plain, cache.Language, cache.Style);
    return *cache.Preferred;
}

bool Label::Fits() {
    return Block().Fits();
}

bool Label::BreaksWord() {
    return Block().Shaped().BreaksWord;
}

bool Label::HasMissingGlyphs() {
    return Block().Shaped().MissesGlyphs;
}

float Label::DrawnFontSize() {
    return Block().FontSize();
}

Rect Label::CaretAt(int index) {
    const TextBlock& block = Block();
    // The caret is centred on half the height of a capital and is one font size tall, so at size
    // 48 it reaches 24 units either way.
    const Vec2 middle = block.CaretAt(index) + Vec2{0, ShapedText::kCapHeight / 2 * block.FontSize()};
    return Rect::Around(middle, {0, block.FontSize()});
}

void Label::Draw(DrawList& list, const Surroundings& surroundings) {
    const Vec2 scale = surroundings.ToScreen.Scale();
    if (Text.empty() || scale.x <= 0 || scale.y <= 0) return;
    Cache& cache = *mCache;
    const Mesh& mesh = GetMesh();
    // The larger scale is followed, so that an unevenly stretched label has enough pixels in both
    // directions.
    const GlyphQuads::Style style{cache.Block->FontSize(), cache.Scale.Follow(std::max(scale.x, scale.y)),
                                  OutlineWidth, OutlineDrop, OutlineColor};
    if (!cache.Drawn.IsBuiltFor(style)) cache.Drawn.Build(mesh.Quads, cache.Glyphs, style);
    // White, because the tint is already in the colours of the mesh.
    cache.Drawn.Draw(list, surroundings.Brush(kWhite, Look));
}

}  // namespace quintrel
