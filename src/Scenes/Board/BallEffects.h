// The particle effects on a ball. Each is added to `parent` switched off.
#pragma once

#include "UI/Fx/CustomFx.h"

namespace quintrel::BallEffects {

/// A few sparks that twinkle once.
ParticleSystem* Glint(Node& parent, Color color);
ParticleSystem* KeyTrail(Node& parent);
ParticleSystem* LockBurst(Node& parent);
/// Sparks along a level line through the ball.
ParticleSystem* GoldCrack(Node& parent);
ParticleSystem* GoldShards(Node& parent, int count);
CustomFx* LandingPuff(Node& parent, Vec2 position);

}  // namespace quintrel::BallEffects
