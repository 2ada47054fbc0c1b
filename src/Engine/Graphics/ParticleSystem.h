// Sprites that are emitted, fly and fade. Lengths are in the node's own units, angles in degrees.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Gradient.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Visual.h"

namespace quintrel {

/// A number that each particle draws anew from between two constants.
struct FloatRange {
    FloatRange(float value = 0) : Min(value), Max(value) {}
    FloatRange(float min, float max) : Min(min), Max(max) {}

    float Min, Max;
};

struct ParticleMaterial {
    Sprite Picture;
    Material Look = Material::Normal;
};

struct ParticleSettings {
    ParticleMaterial Renderer;

    // When particles are born
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    float Delay = 0;
    /// At the start of every round.
    int Burst = 0;
    float PerSecond = 0;
    /// For each unit that the emitter travels.
    float PerUnit = 0;

    // Where: anywhere in a box around the node, within a radius, and along a length to its right
    Vec2 Box{0};
    float Radius = 0;
    float ShapeLength = 0;
    /// Particles stay behind when the emitter moves.
    bool WorldSpace = false;

    // How they move
    FloatRange Lifetime{1};
    FloatRange Speed{0};
    /// 0 is to the right and 90 is up.
    FloatRange Direction{0, 360};
    /// Downward acceleration.
    float Gravity = 0;
    /// The rate at which speed dies away.
    float Drag = 0;

    // How they look
    /// The height; the width follows the picture's shape unless `SizeX` is above 0.
    FloatRange Size{32};
    float SizeX = 0;
    Curve SizeOverLifetime = Curve::Linear({{0, 1}});
    FloatRange Rotation{0};
    /// Degrees a second.
    FloatRange Spin{0};
    /// Turns a second about the particle's own horizontal axis, like paper.
    FloatRange Flutter{0};
    /// The picture's right side leads.
    bool AlignToVelocity = false;
    MinMaxGradient StartColor;
    MinMaxGradient ColorOverLifetime;
    /// A tail over this many seconds of flight, coloured from its head to its end.
    float TrailTime = 0;
    MinMaxGradient TrailColor = Gradient::Fade(0, 0);
};

/// Play, Stop and Clear also reach the systems on the objects below, so one system can head an effect.
class ParticleSystem : public Visual {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : Settings(std::move(settings)) {}

    ParticleSettings Settings;
    /// Raise OnStopped when this system and all below it have run out by themselves.
    bool ReportStop = false;
    Event<> OnStopped;

    /// Starts emitting; a system that is already emitting goes on.
    void Play();
    /// Stops emitting; living particles fly on.
    void Stop();
    void Clear();
    /// Emitting, or with living particles.
    bool IsAlive() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return Count(mParticles); }

    void Draw(DrawList& list, const Surroundings& surroundings) override;

private:
    struct Particle {
        Vec2 Position, Velocity;
        float Lifetime, Size, Rotation, Spin, Flutter, Chance;
        Color Tint;
        float Age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Begin();
    /// Answers where the emitter was a frame ago, in its present space.
    Vec2 FollowEmitter();
    void Simulate(float seconds);
    void Emit(float seconds, Vec2 cameFrom);
    void Spawn(Vec2 origin);
    void AddQuads(const Particle& particle);

    std::vector<Particle> mParticles;
    std::vector<Quad> mQuads;
    std::optional<Affine> mLastToWorld;
    float mTime = 0;
    float mOwed = 0;
    bool mEmitting = false;
    bool mBurstDue = false;
    bool mStopIsNews = false;
};

}  // namespace quintrel
