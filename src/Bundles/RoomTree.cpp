/*
 * Builds a room's nodes from the JSON of a scene template. BuildRoomTree makes a hidden root,
 * TreeBuilder's constructor loads the atlases, and Furnish then walks the document and adds
 * sprites, effects, children and clips. The builder's fields count objects, tracks and particles
 * over the whole tree, so the limits hold for the room and not for each object. Whatever is
 * malformed or beyond a limit throws, and BuildRoomTree alone catches it, destroys the root and
 * returns the message.
 */
#include "Bundles/RoomTree.h"

#include <charconv>

#include "Bundles/RoomFormat.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel {
namespace {

using namespace RoomFormat;
// Furnish scales effects by the format's number while sprites are drawn by the renderer's, so the
// two must agree or effects would not fit the drawing.
static_assert(kPixelsPerUnit == SpriteRenderer::kPixelsPerUnit);

// What one room may ask of the device
constexpr int kMaxDepth = 12;
// The root counts too, which leaves 1023 for the objects below it.
constexpr int kMaxObjects = 1024;
constexpr int kMaxTracks = 1024;
constexpr int kMaxAtlases = 4;
// Of each atlas, so four atlases may bring 32 pages, as long as their sizes stay within
// kMaxPictureBytes together.
constexpr int kMaxPages = 8;
// Held against an estimate that ParticlesOf adds up while building, not against a count of live
// particles.
constexpr float kMaxParticles = 2000;
// The least length of a track and the least life of a particle.
constexpr float kShortestTime = 0.01f;

/// Like the JSON library's own complaints, this one is caught in BuildRoomTree.
void Require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

float NumberOf(const Json& json) {
    const double number = json.get<double>();
    // Checked before the value is narrowed to a float; -10000 and 10000 themselves pass.
    Require(std::abs(number) <= kMaxNumber, "a number is too large");
    return static_cast<float>(number);
}

Vec2 PairOf(const Json& json) {
    return {NumberOf(json.at(0)), NumberOf(json.at(1))};
}

/// A member that is a number, a pair or missing.
Vec2 PairAt(const Json& object, const char* key, Vec2 fallback = Vec2{0}) {
    if (!object.contains(key)) return fallback;
    // A single number fills both halves: 32 becomes {32, 32}, which RangeAt takes as a range of
    // one value.
    return object[key].is_array() ? PairOf(object[key]) : Vec2{NumberOf(object[key])};
}

FloatRange RangeAt(const Json& object, const char* key, Vec2 fallback = Vec2{0}) {
    const Vec2 range = PairAt(object, key, fallback);
    Require(range.x <= range.y, "a range runs backwards");
    return {range.x, range.y};
}

/// A member that is a list; a missing one is empty.
const Json& ListAt(const Json& object, const char* key, int limit) {
    // Static because the function returns a reference, which must outlive the call when the member
    // is missing.
    static const Json kEmpty = Json::array();
    const Json& list = object.contains(key) ? object[key] : kEmpty;
    Require(list.is_array() && Count(list) <= limit,
            fmt::format("\"{}\" is no list of up to {}", key, limit));
    return list;
}

Color ColorOf(const std::string& text, float alpha) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so the later tests stay inside the text. Parsing must also reach
    // the end: "#FFD24A" passes, while "#FFD2GA" stops at the G and is refused.
    Require(text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, rgb, 16).ptr == end,
            "a colour is not like #FFD24A");
    return Color::Hex(rgb, alpha);
}

Material LookOf(const Json& object) {
    return object.value("additive", false) ? Material::Additive : Material::Normal;
}

Property PropertyOf(const std::string& name) {
    // Must keep the order of kProperties, because an index found there picks from here: "scaleX"
    // is at 3 in both. The compiler checks the size but not the order.
    constexpr std::array<Property, kProperties.size()> kInOrder{
        Property::X,      Property::Y,        Property::Scale, Property::ScaleX,
        Property::ScaleY, Property::Rotation, Property::Alpha};
    const auto found = std::ranges::find(kProperties, name);
    Require(found != kProperties.end(), "no track can change " + name);
    return kInOrder[found - kProperties.begin()];
}

Curve CurveOf(const Json& track) {
    std::vector<Vec2> keys;
    for (const Json& pair : ListAt(track, "keys", kMaxKeys)) {
        const Vec2 key = PairOf(pair);
        // The first key may lie at 0 or later, and each further one must be strictly later than
        // the one before: 0, 0.5, 0.5 is refused.
        Require(keys.empty() ? key.x >= 0 : key.x > keys.back().x, "the times of a track do not rise");
        keys.push_back(key);
    }
    // The last key's time is the length, so a single key at 0 is refused and a single key at 1
    // passes.
    Require(!keys.empty() && keys.back().x >= kShortestTime, "a track has no length");
    return track.value("linear", false) ? Curve::Linear(keys) : Curve::Smooth(keys);
}

void ReadParticleLook(const Json& json, ParticleSettings& settings) {
    settings.Size = RangeAt(json, "size", Vec2{32});
    const Vec2 growth = PairAt(json, "growth", Vec2{1});
    // "growth": [1, 0] gives a curve that falls from 1 at birth to 0 at the end; a single number
    // gives a flat one.
    settings.SizeOverLifetime = Curve::Linear({{0, growth.x}, {1, growth.y}});
    settings.Rotation = RangeAt(json, "rotation");
    settings.Spin = RangeAt(json, "spin");
    settings.Flutter = RangeAt(json, "flutter");
    const float opacity = Clamp01(PairAt(json, "opacity", Vec2{1}).x);
    std::vector<Color> colors;
    for (const Json& color : ListAt(json, "colors", kMaxKeys)) colors.push_back(ColorOf(color, opacity));
    // Without colours the particles are white, and with one they all take it. Two or more replace
    // this with a gradient in the RandomStop mode.
    settings.StartColor = colors.empty() ? kWhite.WithAlpha(opacity) : colors.front();
    if (colors.size() > 1)
        settings.StartColor = {Gradient::Through(colors), MinMaxGradient::Mode::RandomStop};
    const FloatRange fade = RangeAt(json, "fade", {0.2f, 0.6f});
    // Clamped after RangeAt has checked the order, which clamping cannot reverse.
    settings.ColorOverLifetime = Gradient::Fade(Clamp01(fade.Min), Clamp01(fade.Max));
}

class TreeBuilder {
public:
    // The page reader gets a template with an empty document, as Read needs only the bundles and
    // the name for its complaint.
    explicit TreeBuilder(const SceneTemplate& recipe) {
        // A page is read when it is first drawn, so its reader keeps the bundles.
        const auto readPage = [files = SceneTemplate{recipe.Name, {}, recipe.Bundles}](
                                  const std::string& file) { return files.Read(file, kMaxPngBytes); };
        for (const Json& name : ListAt(recipe.Document, "atlases", kMaxAtlases)) {
            const Result<Bytes> index = recipe.Read(name.get<std::string>(), kMaxAtlasIndexBytes);
            Result<Atlas> atlas = index ? Atlas::Parse(AsText(*index), readPage) : Failure{index.Error()};
            if (!atlas) throw std::runtime_error(atlas.Error());
            Require(Count(atlas->Pages()) <= kMaxPages, "an atlas has too many pages");
            mAtlases.push_back(std::move(*atlas));
        }
        // Checked in the constructor, before Furnish gives any node a sprite whose page could be
        // drawn and decoded.
        Require(PictureBytes().IsWithin(kMaxPictureBytes), "the room's pictures would take too much memory");
    }

    void Furnish(Node& node, const Json& object, int depth) {
        Require(object.is_object(), "an object is malformed");
        Require(depth <= kMaxDepth, "the tree is too deep");
        // Counted before anything is added to the node, so an oversized document is given up at
        // the first object too many.
        Require(++mObjects <= kMaxObjects, "there are too many objects");
        node.At(PairAt(object, "position"));
        if (object.contains("sprite")) node.Add<SpriteRenderer>(SpriteOf(object)).Look = LookOf(object);
        if (object.contains("particles")) {
            // An effect measures in the drawing's units, and waits until the lock file's reader starts it.
            node.SetActive(false)
                .SetScale(1 / kPixelsPerUnit)
                .Add<ParticleSystem>(ParticlesOf(object["particles"]));
        }
        for (const Json& child : ListAt(object, "children", kMaxObjects)) {
            // The child is added before it is furnished, so its own clips can already find it and
            // what lies below it. A child without a "name" makes at() throw.
            Furnish(node.AddChild(child.at("name")), child, depth + 1);
        }
        // Comes after the children, because AddTrack looks up its targets among nodes that must
        // already exist.
        if (object.contains("clips")) AddAnimator(node, object);
    }

private:
    /// Decoded, with their coarser levels, as the atlases declare them: nothing has been decoded yet.
    SaturatingSize PictureBytes() const {
        // The coarser levels add a third to the finest.
        constexpr int kWithCoarserLevels = 4, kOfFinest = 3;
        // Summed in thirds and divided once at the end, so rounding happens only once: a page of
        // 300 x 100 adds 120,000 for each channel and comes out as 40,000.
        SaturatingSize thirds;
        for (const Atlas& atlas : mAtlases) {
            for (const TextureRef& page : atlas.Pages())
                thirds +=
                    SaturatingSize::Of(page->Size.x, page->Size.y, Picture::kChannels, kWithCoarserLevels);
        }
        return thirds / kOfFinest;
    }

    Sprite SpriteOf(const Json& object) const {
        const std::string name = object.at("sprite");
        // If several atlases have the name, the first in the document's order is taken.
        for (const Atlas& atlas : mAtlases) {
            if (Sprite sprite = atlas.Find(name)) return sprite;
        }
        throw std::runtime_error("no atlas has the sprite " + name);
    }

    ParticleSettings ParticlesOf(const Json& json) {
        ParticleSettings settings{.Renderer = {SpriteOf(json), LookOf(json)},
                                  .Loop = true,
                                  .PerSecond = PairAt(json, "rate").x,
                                  .Box = glm::abs(PairAt(json, "box")),
                                  .Lifetime = RangeAt(json, "life", Vec2{1}),
                                  .Speed = RangeAt(json, "speed"),
                                  .Direction = RangeAt(json, "direction", {0, 360}),
                                  .Gravity = PairAt(json, "gravity").x,
                                  .Drag = std::abs(PairAt(json, "drag").x)};
        ReadParticleLook(json, settings);
        // A missing "rate" reads as 0 and is refused here, while a missing "life" is 1 and passes.
        Require(settings.PerSecond > 0 && settings.Lifetime.Min >= kShortestTime,
                "an effect needs a rate and a life");
        // Rate times longest life, with a life under 1 counted as 1: 50 a second living 2 to 3 add
        // 150, and living 0.5 they add 50.
        mParticles += settings.PerSecond * std::max(settings.Lifetime.Max, 1.0f);
        Require(mParticles <= kMaxParticles, "there are too many particles");
        return settings;
    }

    void AddAnimator(Node& node, const Json& object) {
        auto& animator = node.Add<Animator>();
        for (const auto& [state, tracks] : object["clips"].items()) {
            Require(tracks.is_array() && !tracks.empty(), "a clip has no tracks");
            Clip clip;
            for (const Json& track : tracks) AddTrack(clip, node, track);
            animator.AddLoop(state, std::move(clip));
        }
        animator.DefaultState = object.value("autoplay", "");
    }

    void AddTrack(Clip& clip, Node& owner, const Json& track) {
        // Counts the tracks of all clips of all objects in the room.
        Require(++mTracks <= kMaxTracks, "there are too many tracks");
        const std::string name = track.at("target");
        Node* target = name == owner.Name ? &owner : owner.Find(name);
        Require(target != nullptr, "a track moves the missing object " + name);
        const Property property = PropertyOf(track.at("property"));
        // A track of alpha needs a CanvasGroup on its target; one that is already there is used
        // again.
        if (property == Property::Alpha) target->GetOrAdd<CanvasGroup>();
        clip.Track(*target, property, CurveOf(track));
    }

    std::vector<Atlas> mAtlases;
    int mObjects = 0;
    int mTracks = 0;
    float mParticles = 0;
};

}  // namespace

Result<Node*> BuildRoomTree(const SceneTemplate& recipe, Node& parent) {
    // Hidden while it is being built, so that a half-finished room is never active. It is switched
    // on only after Furnish has returned.
    Node& root = parent.AddChild(recipe.Name).SetActive(false);
    try {
        TreeBuilder(recipe).Furnish(root, recipe.Document, 0);
    } catch (const std::exception& error) {
        root.Destroy();
        return Failure{error.what()};
    }
    // The node belongs to the parent's tree, and the caller gets only a pointer to it.
    return &root.SetActive(true);
}

}  // namespace quintrel
