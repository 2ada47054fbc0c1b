/*
 * Makes, moves and draws the particles of an emitter on a scene node. Play starts emission for the
 * systems found under the node, and each then steps itself once per OnAnimate: it re-bases its
 * particles on the moved emitter, ages and moves them, then spawns what has come due. Positions
 * are kept in the emitter's own space even for world-space effects, which is why the re-basing
 * must come first. Draw turns the surviving particles into quads of a single picture.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <numbers>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"

namespace quintrel {
namespace {

constexpr int kMaxParticles = 1000;
constexpr int kTrailSegments = 4;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Particles draw from a generator of their own, so a change to an effect never changes a game's luck.
struct ParticleChance {
    Random Source{1};
};

float Pick(FloatRange range) {
    return App().State<ParticleChance>().Source.Range(range.Min, range.Max);
}

Vec2 Heading(float degrees) {
    return Affine::Of(Vec2{0}, degrees, Vec2{1}).X;
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Begin();
}

// Particles already out live on to their end; clearing mStopIsNews keeps OnStopped from being
// raised for a stop that was asked for.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->mEmitting = system->mStopIsNews = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->mParticles.clear();
}

void ParticleSystem::Begin() {
    // A second Play during emission changes nothing, neither restarting the round nor adding a
    // burst.
    if (mEmitting || !IsActiveAndEnabled()) return;
    mEmitting = mBurstDue = mStopIsNews = true;
    // Time starts below zero by the delay, and Emit makes nothing until it reaches zero.
    mTime = -Settings.Delay;
    mOwed = 0;
    // Without this, the first frame would take the way from where the emitter last played for
    // movement, and strew particles along it.
    mLastToWorld.reset();
}

void ParticleSystem::OnEnable() {
    if (Settings.PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    mEmitting = mStopIsNews = false;
    mParticles.clear();
}

void ParticleSystem::OnAnimate() {
    // Looping particles are ambient; a burst is something happening.
    if (IsAlive() && !Settings.Loop) App().GetPace().Stir();
    if (IsAlive()) {
        const Vec2 cameFrom = FollowEmitter();
        // Simulating before emitting leaves new particles at age zero where they were spawned for
        // their first frame.
        Simulate(App().DeltaTime());
        if (mEmitting) Emit(App().DeltaTime(), cameFrom);
    } else if (ReportStop && mStopIsNews &&
               std::ranges::none_of(GetNode().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAlive)) {
        // Cleared before raising, so that a handler that plays the effect again has its new flag
        // kept.
        mStopIsNews = false;
        OnStopped.Raise();
    }
}

Vec2 ParticleSystem::FollowEmitter() {
    if (!Settings.WorldSpace) return Vec2{0};
    const Affine toWorld = GetNode().ToWorld();
    const auto fromWorld = toWorld.Inverse();
    const auto last = std::exchange(mLastToWorld, toWorld);
    if (!fromWorld || !last) return Vec2{0};
    // Takes a point from the emitter's last space to its present one. If it moved from x = 10 to x
    // = 13, a particle at 5 goes to 2 and so stays put in the world; the origin returned is -3,
    // where the emitter was.
    const Affine shift = *fromWorld * *last;
    for (Particle& particle : mParticles) particle.Position = shift * particle.Position;
    return shift.Origin;
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay slows a particle alike at any frame rate: two half steps multiply to one
    // whole step.
    const float kept = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : mParticles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept - Vec2{0, Settings.Gravity * seconds};
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(float seconds, Vec2 cameFrom) {
    mTime += seconds;
    if (mTime < 0) return;
    if (std::exchange(mBurstDue, false)) mOwed += static_cast<float>(Settings.Burst);
    // The fraction left over is carried on: at 15 per second and 60 frames per second, 0.25 is
    // owed per frame, and one spawns every fourth. The cap bounds the loop below after a long
    // frame or a big jump.
    mOwed = std::min<float>(mOwed + Settings.PerSecond * seconds + Settings.PerUnit * glm::length(cameFrom),
                            kMaxParticles);
    // A random point on the way the emitter came, so that a fast one leaves an even trail, not
    // clumps.
    for (; mOwed >= 1; mOwed -= 1) Spawn(cameFrom * Pick({0, 1}));

    if (mTime < Settings.Duration) return;
    // Back to zero, not to minus the delay: a looping effect waits only before its first round,
    // and each round has its burst.
    mTime = 0;
    mEmitting = mBurstDue = Settings.Loop;
}

void ParticleSystem::Spawn(Vec2 origin) {
    if (Count(mParticles) >= kMaxParticles) return;
    const Vec2 inBox = Settings.Box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The square root spreads particles evenly over the disc: a quarter of them fall within half
    // the radius, which is a quarter of the area.
    const Vec2 inCircle = Heading(Pick({0, 360})) * Settings.Radius * std::sqrt(Pick({0, 1}));
    const Vec2 alongLength{Pick({0, Settings.ShapeLength}), 0};
    const float round = Settings.Duration > 0 ? mTime / Settings.Duration : 0;
    mParticles.push_back({.Position = origin + inBox + inCircle + alongLength,
                          .Velocity = Heading(Pick(Settings.Direction)) * Pick(Settings.Speed),
                          .Lifetime = std::max(Pick(Settings.Lifetime), 1e-3f),
                          .Size = Pick(Settings.Size),
                          .Rotation = Pick(Settings.Rotation),
                          .Spin = Pick(Settings.Spin),
                          .Flutter = Pick(Settings.Flutter),
                          .Chance = Pick({0, 1}),
                          .Tint = Settings.StartColor.Evaluate(round, Pick({0, 1}))});
}

void ParticleSystem::Draw(DrawList& list, const Surroundings& surroundings) {
    if (mParticles.empty() || !Settings.Renderer.Picture) return;
    mQuads.clear();
    for (const Particle& particle : mParticles) AddQuads(particle);
    DrawList::Brush brush = surroundings.Brush(kWhite, Settings.Renderer.Look);
    brush.Fleeting = true;
    list.Add(Settings.Renderer.Picture->Page, mQuads, brush);
}

void ParticleSystem::AddQuads(const Particle& particle) {
    const SpriteFrame& picture = *Settings.Renderer.Picture;
    const float life = particle.Age / particle.Lifetime;
    const float width = Settings.SizeX > 0 ? Settings.SizeX : particle.Size * picture.Size.x / picture.Size.y;
    // The cosine squeezes the height and flips it when negative, as if the particle tumbled
    // Flutter times a second.
    const Vec2 size = Vec2{width, particle.Size * std::cos(particle.Flutter * particle.Age * kFullTurn)} *
                      Settings.SizeOverLifetime.Evaluate(life);
    const float heading =
        Settings.AlignToVelocity ? glm::degrees(std::atan2(particle.Velocity.y, particle.Velocity.x)) : 0;
    const Color tint = particle.Tint * Settings.ColorOverLifetime.Evaluate(life, particle.Chance);

    const auto add = [&](Vec2 position, float scale, Color color) {
        const Affine place = Affine::Of(position, particle.Rotation + heading, size * scale);
        Quad& quad =
            mQuads.emplace_back(MakeQuad(Rect::Around(Vec2{0}, Vec2{1}), picture.Uv, Color32::From(color)));
        for (Vertex& vertex : quad) vertex.Position = place * vertex.Position;
    };
    // From the farthest ghost to the nearest, with the particle itself added last. With four
    // segments, back runs 0.8, 0.6, 0.4, 0.2 and the scale 0.6 to 0.9.
    for (int segment = Settings.TrailTime > 0 ? kTrailSegments : 0; segment > 0; --segment) {
        const float back = static_cast<float>(segment) / (kTrailSegments + 1);
        // Limiting the time to the particle's age keeps a young one's trail from reaching back
        // past its birth.
        add(particle.Position - particle.Velocity * std::min(Settings.TrailTime, particle.Age) * back,
            1 - back / 2, tint * Settings.TrailColor.Evaluate(back, particle.Chance));
    }
    add(particle.Position, 1, tint);
}

}  // namespace quintrel
