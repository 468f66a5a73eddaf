#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/render/material.h"

namespace vandrel {

/// A constant, or a value drawn at random between two.
template <class T>
struct Between {
  Between(T constant) : Min(constant), Max(constant), IsConstant(true) {}
  Between(T min, T max) : Min(min), Max(max), IsConstant(false) {}

  T Draw(Random& random) const { return IsConstant ? Max : Lerp(Min, Max, random.Value()); }

  T Min, Max;
  bool IsConstant;  ///< then Max is the value
};

/// Where particles are born and which way they set off, in the emitter's own space.
struct EmitterShape {
  enum class Kind {
    Cone,    ///< from a disc, along +z within `Angle`
    Sphere,  ///< from inside it, outwards
    Ring,    ///< from a circle round +y, outwards and `Angle` above its plane
    Box,     ///< from inside it, along +z
    Mesh,    ///< from its triangles, along their normals
  };

  Kind Form = Kind::Cone;
  float Radius = 0;
  float Angle = 15;  ///< degrees
  Vec3 BoxSize{1};
  SharedMesh Source;
  float MeshScale = 1;
};

enum class ParticleFacing {
  Camera,
  Upright,    ///< faces the camera with its top to the sky, however the camera banks: clouds
  Stretched,  ///< its pattern's v lies along its motion: sparks, spray
  Flat,       ///< lies level: wakes, ripples
};

struct ParticleBurst {
  float Time = 0;  ///< seconds into each round
  int Count = 10;
};

/// All of it may be changed at any time. Start values reach only the particles born afterwards.
struct ParticleSettings {
  float Duration = 5;  ///< seconds that one round of emission lasts
  bool Looping = true;
  bool PlayOnEnable = true;
  bool Prewarm = false;  ///< starts as if it had been playing for a lifetime
  int MaxParticles = 500;

  bool EmissionEnabled = true;
  Between<float> EmissionRate = 10;  ///< particles a second
  std::vector<ParticleBurst> Bursts;
  EmitterShape Shape;

  Between<float> StartLifetime = 2;
  Between<float> StartSpeed = 1;
  Between<float> StartSize = 1;  ///< metres across, whatever the object's scale
  Between<Color> StartColor = kWhite;
  Between<float> StartRotation{0, 360};
  Between<float> Spin = 0;  ///< degrees a second

  /// Particles stay behind when the emitter moves on. Otherwise they are carried along with it.
  bool InWorldSpace = true;
  float InheritedVelocity = 0;  ///< the share of the emitter's motion that they set off with
  Vec3 Acceleration = kZero;    ///< along the world's axes: gravity, buoyancy, wind
  float Drag = 0;               ///< the share of their speed lost in a second

  // From birth (0) to death (1).
  Curve SizeOverLife{{0, 1}, {1, 1}};
  Curve AlphaOverLife{{0, 0}, {0.1f, 1}, {1, 0}};
  std::vector<Color> ColorOverLife;  ///< evenly spaced; multiplies the start colour

  ParticleFacing Facing = ParticleFacing::Camera;
  float StretchSeconds = 0.05f;  ///< a stretched particle is longer by this much of its travel

  /// With none they are soft, lit puffs; ParticleSystem::Puff gives their pattern.
  SharedMaterial Surface;
};

}  // namespace vandrel
