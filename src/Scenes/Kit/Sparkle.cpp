/*
 * Describes particle effects as lists of settings and turns such lists into nodes. Flash, Sparks,
 * Twinkles, Trail and Paper each describe one layer; Burst and Firework combine several into a
 * list. Effect adds a child node and hands it to MakeEffect, which puts the first layer on that
 * node and the others on nodes beneath it. Ribbons and ConfettiShower go the whole way, from
 * settings to an anchored effect.
 */
#include "Scenes/Kit/Sparkle.h"

namespace quintrel::kit {
namespace {

/// A burst is over at once, and its effect ends with its last particle.
constexpr float kInstant = 0.01f;
// Sparks uses this both as the drag and as a factor of the speed. Under drag in proportion to
// speed, a particle travels speed / drag in total, so the factor cancels out and the distance
// depends on the radius alone.
constexpr float kSparkDrag = 4;

// Works on its own copy of the paper settings and keeps what it doesn't set, such as direction,
// speed and gravity, so streamers fly along with the confetti. There is one streamer to six
// pieces: a burst of 54 gives 9.
ParticleSettings Streamers(ParticleSettings paper) {
    paper.Renderer = {Art("fx_streamer")};
    paper.Burst /= 6;
    paper.PerSecond /= 6;
    paper.Size = {70, 110};
    paper.Flutter = {0.2f, 0.6f};
    paper.Spin = {-160, 160};
    return paper;
}

}  // namespace

ParticleMaterial Light(std::string_view sprite) {
    return {Art(sprite), Material::Additive};
}

Curve TwinkleCurve() {
    return Curve::Smooth({{0, 0.2f}, {0.2f, 1}, {1, 0}});
}

MinMaxGradient PartyColors() {
    return {Gradient::Through({Color::Hex(0xFF4A5C), Color::Hex(0xFF9A2E), Color::Hex(0xFFE53B),
                               Color::Hex(0x8FE03A), Color::Hex(0x16C9B8), Color::Hex(0x6DB8FF),
                               Color::Hex(0xA066FF), Color::Hex(0xFFA0CE)}),
            MinMaxGradient::Mode::RandomStop};
}

ParticleSettings Flash(std::string_view sprite, Color color, float size, float seconds) {
    return {.Renderer = Light(sprite),
            .Duration = kInstant,
            .Burst = 1,
            .Lifetime = seconds,
            .Size = size,
            .SizeOverLifetime = Curve({{0, 0.2f, 0, 2.2f}, {1, 1}}),
            .StartColor = color,
            .ColorOverLifetime = Gradient::Fade(0, 0.2f)};
}

ParticleSettings Sparks(const MinMaxGradient& color, int count, float radius) {
    // Larger bursts get larger sparks: a radius of 100 gives 38, and so sparks of 22.8 to 49.4.
    const float size = 24 + radius * 0.14f;
    return {.Renderer = Light("fx_spark"),
            .Duration = kInstant,
            .Burst = count,
            .Lifetime = {0.5f, 0.9f},
            .Speed = {0.4f * radius * kSparkDrag, 1.1f * radius * kSparkDrag},
            .Drag = kSparkDrag,
            .Size = {0.6f * size, 1.3f * size},
            .SizeOverLifetime = TwinkleCurve(),
            .Spin = {-120, 120},
            .StartColor = color};
}

ParticleSettings Twinkles(Color color, Vec2 box, float perSecond) {
    return {.Renderer = Light("fx_spark"),
            .Loop = true,
            .PerSecond = perSecond,
            .Box = box,
            .Lifetime = {0.7f, 1.3f},
            .Speed = {10, 50},
            .Direction = {60, 120},
            .Size = {28, 64},
            .SizeOverLifetime = ThereAndBackCurve(),
            .Spin = {-40, 40},
            .StartColor = Gradient::Through({color, kWhite})};
}

ParticleSettings Trail(Color color, float size) {
    return {.Renderer = Light("fx_spark"),
            .Loop = true,
            .PerUnit = 3 / size,
            .Radius = size / 3,
            .WorldSpace = true,
            .Lifetime = {0.2f, 0.4f},
            .Speed = {0, 60},
            .Size = {size / 2, size},
            .SizeOverLifetime = Curve::Linear({{0, 1}, {1, 0}}),
            .Rotation = {0, 90},
            .StartColor = color};
}

ParticleSettings Paper(int count, FloatRange direction, FloatRange speed) {
    return {.Renderer = {Art("fx_confetti")},
            .Duration = kInstant,
            .Burst = count,
            .Lifetime = {1.6f, 2.6f},
            .Speed = speed,
            .Direction = direction,
            .Gravity = 1000,
            .Drag = 2.4f,
            .Size = {24, 40},
            .Rotation = {0, 360},
            .Spin = {-300, 300},
            .Flutter = {0.6f, 2},
            .StartColor = PartyColors(),
            .ColorOverLifetime = Gradient::Fade(0, 0.75f)};
}

// Needs at least one layer, since both subspan(1) and front() are undefined on an empty list. The
// node is switched off before any system is added, so that nothing plays while the effect is being
// built.
ParticleSystem* MakeEffect(Node& node, const std::vector<ParticleSettings>& layers) {
    node.SetActive(false);
    for (const ParticleSettings& layer : std::span(layers).subspan(1)) Particles(node, "Layer", layer);
    return &node.Add<ParticleSystem>(layers.front());
}

ParticleSystem* Effect(Node& parent, std::string name, const std::vector<ParticleSettings>& layers,
                       Vec2 position) {
    return MakeEffect(parent.AddChild(std::move(name), position), layers);
}

// Adds a new component on each call, so call it once per effect and keep the result.
CustomFx* AsFx(ParticleSystem* effect) {
    return &effect->GetNode().Add<CustomFx>();
}

std::vector<ParticleSettings> Burst(Color color, float radius) {
    return {Flash("glow", color, 2.6f * radius, 0.45f),
            Flash("fx_ring", color.WithAlpha(0.7f), 1.9f * radius, 0.4f),
            Sparks({Gradient::Through({color, kWhite}), MinMaxGradient::Mode::RandomColor},
                   6 + static_cast<int>(radius / 14), radius)};
}

std::vector<ParticleSettings> Firework(Color color, float delay) {
    constexpr float kRadius = 230;
    ParticleSettings stars = Sparks(color, 44, kRadius);
    stars.Renderer = Light("fx_dot");
    // Nearly equal speeds, here about 810 to 1012, keep the stars together as a round shell; the
    // range that Sparks sets would fill the disc.
    stars.Speed.Min = 0.8f * stars.Speed.Max;
    stars.Lifetime = {0.9f, 1.3f};
    stars.Gravity = 220;
    stars.Size = {24, 32};
    stars.TrailTime = 0.16f;
    std::vector layers{Flash("glow", color.WithAlpha(0.7f), 2.4f * kRadius, 0.5f), stars,
                       Sparks(Lerp(color, kWhite, 0.6f), 22, 0.7f * kRadius)};
    // One delay for all layers keeps the flash, the stars and the inner sparks in step.
    for (ParticleSettings& layer : layers) layer.Delay = delay;
    return layers;
}

ParticleSystem* Ribbons(Node& screen, Side side, float height, float strength) {
    const bool left = side == Side::Left;
    // Angles count from the right, with 90 straight up. The two ranges mirror each other, 48 to
    // 132 and 84 to 96, so either side shoots up and inwards.
    const FloatRange direction = left ? FloatRange{48, 84} : FloatRange{96, 132};
    const ParticleSettings paper =
        Paper(static_cast<int>(54 * strength), direction, {700, 1500 + 1600 * strength});
    ParticleSystem* effect =
        Effect(screen, left ? "RibbonsLeft" : "RibbonsRight", {paper, Streamers(paper)}, {0, height});
    effect->GetNode().SetAnchor(left ? Anchor::Left : Anchor::Right);
    return effect;
}

ParticleSystem* ConfettiShower(Node& screen) {
    // No burst: the pieces come at 36 a second for 1.4 s, about 50 in all. These changes must
    // precede the call to Streamers, which copies them.
    ParticleSettings paper = Paper(0, {240, 300}, {100, 500});
    paper.Duration = 1.4f;
    paper.PerSecond = 36;
    paper.Box = {1400, 40};
    // The box is 40 high and centred 60 above the top edge, so pieces start out of sight.
    ParticleSystem* effect = Effect(screen, "Shower", {paper, Streamers(paper)}, {0, 60});
    effect->GetNode().SetAnchor(Anchor::Top);
    return effect;
}

}  // namespace quintrel::kit
