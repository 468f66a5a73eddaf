#pragma once

#include "platform/particles.h"

// Smoke, fire and water for vehicles. A `size` is the metres across of what gives the effect off.

namespace vandrel {

// These wait, silent, for the vehicle to set their rate. They blow along their object's +z.

ParticleSettings ExhaustSmoke(Color color, float size, float seconds);
/// Thrown up by a hull or a float.
ParticleSettings HullSpray(float size);
/// Foam left lying on the water.
ParticleSettings Wake(float size);
/// Blown outwards over the ground; `strength` is its opacity.
ParticleSettings DownwashDust(float size, float strength);
ParticleSettings DownwashSpray(float size, float strength);
/// Struck by metal scraping on something. Its rate is set, and it waits to be switched on.
ParticleSettings ScrapeSparks();

// These play, with their sound, whenever the object that they return is switched on.

/// A fireball with sparks, and then a fire that burns on. Its +z must be turned to the sky.
Object& AddBigExplosion(Object& parent, float size);
/// A flash, and then smoke.
Object& AddLittleExplosion(Object& parent, float size);
/// Something heavy falling into water.
Object& AddSplash(Object& parent, float size);

}  // namespace vandrel
