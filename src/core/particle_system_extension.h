#pragma once

#include "platform/particles.h"

// The changes that engines, crashes, fires and clouds make to their particles, one call each.

namespace vandrel {

inline void StartColor(ParticleSystem& system, Color c1, Color c2) { system.StartColor = {c1, c2}; }

/// A size between `s1` and `s2`, from an emitter mesh scaled by `s3`.
inline void StartSize(ParticleSystem& system, float s1, float s2, float s3) {
  system.StartSize = {s1, s2};
  system.Shape.MeshScale = s3;
}

inline void StartSizeSimple(ParticleSystem& system, float size) { system.StartSize = size; }
inline void StartLifetime(ParticleSystem& system, float time) { system.StartLifetime = time; }
inline void StartSpeed(ParticleSystem& system, float speed) { system.StartSpeed = speed; }

inline void StartShape(ParticleSystem& system, SharedMesh mesh) {
  system.Shape.Form = EmitterShape::Kind::Mesh;
  system.Shape.Source = std::move(mesh);
}

/// Of a rate that is a range, these two concern only the upper end.
inline float GetEmissionRate(const ParticleSystem& system) { return system.EmissionRate.Max; }
inline void SetEmissionRate(ParticleSystem& system, float rate) { system.EmissionRate.Max = rate; }

inline void EnableEmission(ParticleSystem& system, bool enabled) {
  system.EmissionEnabled = enabled;
  enabled ? system.Play() : system.Stop();
}

inline bool IsEmissioning(const ParticleSystem& system) { return system.IsPlaying(); }

}  // namespace vandrel
