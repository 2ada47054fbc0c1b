// The kit's pictures, text and meters.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Resources.h"
#include "Scenes/Kit/Kit.h"

namespace quintrel::kit {
namespace {

// Indexed by the value of Face, so the order must match that enum, and a new face needs its name
// here.
constexpr std::array kFaceNames{"green", "amber", "blue", "plum", "red", "grey"};

}  // namespace

Sprite Art(std::string_view name, std::string_view atlas) {
    Sprite sprite = App().GetResources().LoadAtlas(atlas).Find(name);
    // A missing sprite is not fatal: the empty one goes back to the caller, and Picture still
    // makes a node for it.
    if (!sprite) LogWarning("{} has no sprite \"{}\"", atlas, name);
    return sprite;
}

Sprite Art(std::string_view family, Face face, std::string_view atlas) {
    return Art(fmt::format("{}_{}", family, kFaceNames[static_cast<std::size_t>(face)]), atlas);
}

Image* Picture(Node& parent, const Sprite& sprite, Vec2 position, Vec2 size) {
    auto& image = parent.AddChild(sprite ? sprite->Name : "Picture", position, size).Add<Image>(sprite);
    // Must come before the capsule's scale below, which reads the node's final height.
    if (size == kNativeSize) image.SetNativeSize();
    // A capsule is sliced sideways only, so its ends must grow with its height.
    const bool capsule = sprite && sprite->Border.Left > 0 && sprite->Border.Top == 0;
    // A capsule drawn at twice its sprite's height gets a scale of 2. Callers that want other
    // corners set BorderScale afterwards.
    if (capsule) image.BorderScale = image.GetNode().Size().y / sprite->Size.y;
    return &image;
}

Image* Picture(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    return Picture(parent, Art(name), position, size);
}

Image* Shape(Node& parent, std::string_view name, Color color, Vec2 position, Vec2 size) {
    Image* image = Picture(parent, name, position, size);
    image->Tint = color;
    return image;
}

ChangeImage* Pictures(Node& parent, std::vector<Sprite> sprites, Vec2 position, Vec2 size) {
    // The list must not be empty, as at() would throw. The first sprite is used before the list is
    // moved away.
    auto& pictures = Picture(parent, sprites.at(0), position, size)->GetNode().Add<ChangeImage>();
    pictures.ChangeList = std::move(sprites);
    return &pictures;
}

Node& Halo(Node& parent, Vec2 position, float diameter, Color color) {
    constexpr float kTurnTime = 24;
    Node& halo = parent.AddChild("Halo", position);
    // Both layers take their share of the colour's own alpha, so a fainter colour dims the whole
    // halo evenly.
    Shape(halo, "glow", color.WithAlpha(0.6f * color.a), kCentre, Vec2{diameter});
    Node& rays = Shape(halo, "rays", color.WithAlpha(0.5f * color.a), kCentre, Vec2{diameter})->GetNode();
    // A full turn ends at the angle it began with, so the loop has no visible jump. Linear keys
    // keep the speed at 15 degrees a second.
    const Curve turn = Curve::Linear({{0, 0}, {kTurnTime, -360}});
    halo.Add<Animator>().AddLoop("Turn", Clip().Track(rays, Property::Rotation, turn)).DefaultState = "Turn";
    return halo;
}

ParticleSystem* Particles(Node& parent, std::string name, ParticleSettings settings, Vec2 position) {
    return &parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(settings));
}

Label* Caption(Node& parent, std::string text, TextStyle style, Vec2 position, Vec2 size) {
    auto& label = parent.AddChild("Label", position, size).Add<Label>();
    label.Text = std::move(text);
    label.FontSize = style.Size;
    label.Tint = style.Fill;
    label.BestFit = true;
    // A style with a transparent edge gets no outline. Otherwise width and drop grow with the
    // text: 4 and 2.5 at size 50.
    if (style.Edge.a > 0) {
        label.OutlineColor = style.Edge;
        label.OutlineWidth = style.Size * 0.08f;
        label.OutlineDrop = style.Size * 0.05f;
    }
    return &label;
}

CustomText* Words(Node& parent, int textId, TextStyle style, Vec2 position, Vec2 size) {
    // The CustomText shares the node of the label, which starts empty.
    auto& words = Caption(parent, {}, style, position, size)->GetNode().Add<CustomText>();
    words.Key = textId;
    return &words;
}

Slider* Bar(Node& parent, Face face, Vec2 position, Vec2 size, std::string_view atlas) {
    // A bar 60 high has a rim of 6 and a fill 48 high.
    const float rim = size.y / 10;
    const float fillHeight = size.y - 2 * rim;
    Node& track = Picture(parent, Art("bar_track", atlas), position, size)->GetNode();
    Node& groove = Fill(track, "Groove", Insets::All(rim));
    auto& slider = track.Add<Slider>();
    slider.Fill = &Picture(groove, Art("bar_fill", face, atlas), kCentre, Vec2{fillHeight})->GetNode();
    // The fill is never narrower than it is high, which leaves room for both round ends at low
    // values.
    slider.MinFillWidth = fillHeight;
    return &slider;
}

BadgeParts Badge(Node& parent, Vec2 position) {
    Node& disc = Picture(parent, "badge", position, {80, 80})->GetNode();
    Label* count = Caption(disc, {}, TextStyle{44}, kCentre, {70, 64});
    // Keeps the count on one line, so that a long one shrinks instead of breaking.
    count->Wrap = false;
    return {&disc.Add<CanvasGroup>(), count};
}

}  // namespace quintrel::kit
