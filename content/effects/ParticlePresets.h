#pragma once
// The game's particle effects, built in code: put the settings on a ParticleSystem. These are
// the game's own looks (barrel blasts, star bursts, fireworks, dust, exhaust, impacts), kept with
// the game's content rather than in the runtime. No state.
#include <glm/glm.hpp>

#include "engine/particles/ParticleSettings.h"

namespace content {

using engine::ParticleSettings;

class ParticlePresets {
 public:
  // Barrel blast: a flash of fire and sparks, then dark smoke; one shot.
  static ParticleSettings explosion();
  // A collected star: gold stars and sparkles scattering; one shot.
  static ParticleSettings starBurst();
  // A firework fountain at the finish, emitting while switched on.
  static ParticleSettings fireworks(glm::vec4 color = {1.0f, 0.35f, 0.2f, 1.0f});
  // Dust kicked up by a wheel or a dragged obstacle; emitting by rate (0 by default).
  static ParticleSettings dust();
  // Exhaust smoke from the bike's pipe, drifting up and fading.
  static ParticleSettings exhaust();
  // A short spray of sparks where something hits hard; one shot.
  static ParticleSettings impact();
};

}  // namespace content
