#pragma once

#include "platform/audio.h"
#include "platform/particles.h"

// Fire, smoke and water for the helicopter and water-bomber missions. A `size` is the metres
// across of what burns, or of what the water falls from.

namespace vandrel {

/// Tongues of flame that rise from a bed `size` across.
ParticleSettings Flames(float size);
/// Glowing embers thrown up out of a fire.
ParticleSettings Embers(float size);
/// A thick column of smoke that drifts off with the wind.
ParticleSettings FireSmoke(float size);
/// Black smoke left behind by something dying in flight.
ParticleSettings TrailSmoke(float size);
/// A curtain of water falling away below a bucket or a tank. It waits to be switched on.
ParticleSettings FallingWater(float size);
/// Spray thrown up where water is scooped. It waits to be switched on.
ParticleSettings ScoopSpray(float size);

/// Loops: a two-tone alarm, a fire's roar and crackle, and water pouring.
AudioClip AlarmSound();
AudioClip FireRoar();
AudioClip PouringWater();
/// Once: an engine seizing with a bang, water slapped, and a metal clank.
AudioClip EngineSeizing();
AudioClip WaterSlap();
AudioClip MetalClank();

}  // namespace vandrel
