// The particle effects that celebrations are made of. Each is built switched off, for ShowAndPlay or
// CustomFx::Play to start.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel::kit {

enum class Side { Left, Right };

/// Light that adds to what lies behind.
ParticleMaterial Light(std::string_view sprite);
/// Grows quickly, then shrinks to nothing.
Curve TwinkleCurve();
/// Any of the bright ball colours.
MinMaxGradient PartyColors();

// Settings, for an effect of one's own.

/// One picture that swells to `size` and fades: "glow" or "fx_ring".
ParticleSettings Flash(std::string_view sprite, Color color, float size, float seconds);
/// Sparks that fly out to about `radius`.
ParticleSettings Sparks(const MinMaxGradient& color, int count, float radius);
/// Without end, sparks that come and go in a box.
ParticleSettings Twinkles(Color color, Vec2 box, float perSecond);
/// Without end, sparks that a moving emitter leaves behind.
ParticleSettings Trail(Color color, float size);
/// Paper that is thrown up and flutters down.
ParticleSettings Paper(int count, FloatRange direction, FloatRange speed);

// Whole effects

/// The layers play as one.
ParticleSystem* Effect(Node& parent, std::string name, const std::vector<ParticleSettings>& layers,
                       Vec2 position = kCentre);
/// Makes `node` itself such an effect.
ParticleSystem* MakeEffect(Node& node, const std::vector<ParticleSettings>& layers);
/// The same effect as a CustomFx.
CustomFx* AsFx(ParticleSystem* effect);

/// A flash, a ring and sparks.
std::vector<ParticleSettings> Burst(Color color, float radius);
std::vector<ParticleSettings> Firework(Color color, float delay = 0);
/// Confetti and streamers shot in from that edge of `screen`, at a height from its middle. A `strength`
/// of 1 is for a win.
ParticleSystem* Ribbons(Node& screen, Side side, float height, float strength = 1);
/// Confetti that falls from the top of `screen` for a while.
ParticleSystem* ConfettiShower(Node& screen);

}  // namespace quintrel::kit
