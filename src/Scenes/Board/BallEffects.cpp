/*
 * Builds the particle systems a ball can show, as nodes that start switched off. Burst supplies
 * common settings, the public functions adjust their own copy, and AddOff makes a node from it
 * with a canvas one above Layer::Board. KeyTrail calls kit::Particles itself and so gets no such
 * canvas. Two effects hang a second system under the first, so one switch and one canvas serve
 * both.
 */
#include "Scenes/Board/BallEffects.h"

#include "Scenes/Kit/Kit.h"

namespace quintrel::BallEffects {
namespace {

constexpr Color kPaleGold = Color::Hex(0xFFF0B0);
constexpr Color kDeepGold = Color::Hex(0xE8A012);

// Times are shares of the particle's life: one that lives 0.4 s is largest after 0.14 s. Starting
// and ending at 0 avoids a visible pop.
Curve Twinkle() {
    return Curve::Smooth({{0, 0}, {0.35f, 1}, {1, 0}});
}

Curve Dwindle() {
    return Curve::Smooth({{0, 1}, {0.4f, 0.85f}, {1, 0}});
}

MinMaxGradient AnyGold() {
    return {Gradient::Through({kPaleGold, kit::kGold, kDeepGold}), MinMaxGradient::Mode::RandomColor};
}

/// One burst of that picture.
ParticleSettings Burst(std::string_view picture, int count, FloatRange lifetime, FloatRange size) {
    // Designated initialisers must keep the order in which ParticleSettings declares its members.
    return {.Renderer = {kit::Art(picture)},
            .Duration = 0.05f,
            .Burst = count,
            .Lifetime = lifetime,
            .Size = size,
            .SizeOverLifetime = Dwindle()};
}

ParticleSystem* AddOff(Node& parent, std::string name, ParticleSettings settings,
                       Vec2 position = kit::kCentre) {
    ParticleSystem* system = kit::Particles(parent, std::move(name), std::move(settings), position);
    // Over every tube, also those that are drawn after this ball's.
    system->GetNode().SetActive(false).Add<Canvas>(static_cast<int>(Layer::Board) + 1);
    return system;
}

}  // namespace

ParticleSystem* Glint(Node& parent, Color color) {
    ParticleSettings glint = Burst("fx_spark", 3, {0.3f, 0.5f}, {34, 66});
    glint.Radius = 46;
    glint.Spin = {-90, 90};
    glint.SizeOverLifetime = Twinkle();
    glint.StartColor = color;
    return AddOff(parent, "Glint", glint);
}

ParticleSystem* KeyTrail(Node& parent) {
    // Keeps the burst of 4 but adds a steady flow. WorldSpace leaves the sparks where they were
    // born while the key moves on, which is what makes them a trail.
    ParticleSettings trail = Burst("fx_spark", 4, {0.3f, 0.6f}, {26, 58});
    trail.Duration = 1;
    trail.PerSecond = 14;
    trail.PerUnit = 0.08f;
    trail.Radius = 20;
    trail.WorldSpace = true;
    trail.Speed = {10, 70};
    trail.Spin = {-160, 160};
    trail.StartColor = {Gradient::Through({kWhite, kit::kGold}), MinMaxGradient::Mode::RandomColor};
    // Not lifted like the others: it stays behind its key.
    ParticleSystem* system = kit::Particles(parent, "Trail", trail);
    system->GetNode().SetActive(false);
    return system;
}

ParticleSystem* LockBurst(Node& parent) {
    // One ring, 270 across at full size: it opens at 67.5, reaches 202.5 after 0.12 s and 270 at
    // the end.
    ParticleSettings ring = Burst("fx_ring", 1, 0.4f, 270);
    ring.SizeOverLifetime = Curve::Smooth({{0, 0.25f}, {0.3f, 0.75f}, {1, 1}});
    ring.ColorOverLifetime = Gradient::Fade(0, 0.2f);
    ring.StartColor = kPaleGold;
    ParticleSystem* burst = AddOff(parent, "LockBurst", ring);

    // The stars hang under the ring's node, so the returned system's node switches both.
    ParticleSettings stars = Burst("fx_star", 12, {0.4f, 0.7f}, {22, 42});
    stars.Speed = {380, 720};
    stars.Drag = 4;
    stars.Gravity = 500;
    stars.Spin = {-300, 300};
    stars.StartColor = AnyGold();
    kit::Particles(burst->GetNode(), "Stars", stars);
    return burst;
}

ParticleSystem* GoldCrack(Node& parent) {
    ParticleSettings sparks = Burst("fx_spark", 9, {0.25f, 0.45f}, {26, 52});
    sparks.Box = {104, 12};
    sparks.Speed = {30, 150};
    sparks.SizeOverLifetime = Twinkle();
    sparks.StartColor = kPaleGold;
    return AddOff(parent, "Crack", sparks);
}

ParticleSystem* GoldShards(Node& parent, int count) {
    ParticleSettings shards = Burst("fx_shard", count, {0.45f, 0.75f}, {18, 38});
    shards.Radius = 26;
    shards.Speed = {320, 680};
    shards.Direction = {10, 170};
    shards.Gravity = 1900;
    shards.Rotation = {0, 360};
    shards.Spin = {-500, 500};
    shards.StartColor = AnyGold();
    return AddOff(parent, "Shards", shards);
}

CustomFx* LandingPuff(Node& parent, Vec2 position) {
    ParticleSettings puff = Burst("fx_dot", 6, {0.25f, 0.42f}, {12, 26});
    puff.Box = {50, 6};
    puff.WorldSpace = true;
    puff.Speed = {380, 860};
    puff.Direction = {0, 35};
    puff.Drag = 8;
    puff.StartColor = kWhite.WithAlpha(0.7f);
    puff.ColorOverLifetime = Gradient::Fade(0, 0.3f);
    Node& node = AddOff(parent, "Puff", puff, position)->GetNode();
    // The mirror of the first fan: 180 - 35 = 145. AddOff took its settings by value, so this
    // change leaves the right-hand puff alone. The node already stands at `position`, so the left
    // half needs no offset.
    puff.Direction = {145, 180};
    kit::Particles(node, "Left", puff);

    auto& effect = node.Add<CustomFx>();
    effect.StopWhenDone();
    return &effect;
}

}  // namespace quintrel::BallEffects
