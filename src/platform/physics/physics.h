#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace vandrel {

/// A bit for each layer.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(std::same_as<int> auto... layers) {
  return ((LayerMask{1} << layers) | ...);
}

struct RayHit {
  Ref<Collider> Other;
  Vec3 Point{0, 0, 0};
  Vec3 Normal{0, 0, 0};
  float Distance = 0;
  Vec2 Uv{0, 0};  ///< texture coordinate, for a ray that hit a mesh collider
};

enum class Triggers { Hit, Skip };

/// Casts, overlaps and the rules between layers. A cast finds the nearest collider on the given
/// layers, and skips any that it starts inside. Directions may have any length.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;  ///< m/s², straight down

  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length,
                                       LayerMask layers = kAllLayers,
                                       Triggers triggers = Triggers::Hit);
  static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers,
                                        Triggers triggers = Triggers::Hit);

  /// The hit's distance is how far the sphere's centre travels.
  static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                          LayerMask layers = kAllLayers,
                                          Triggers triggers = Triggers::Hit);

  /// The colliders that reach into a sphere, in the order in which they were enabled.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                              LayerMask layers = kAllLayers,
                                              Triggers triggers = Triggers::Hit);

  /// Makes two layers pass through each other, for collisions, triggers and wheels alike.
  static void IgnoreLayerCollision(int first, int second, bool ignore = true);
  static bool LayersCollide(int first, int second);
};

}  // namespace vandrel
