#pragma once

#include <span>

#include "platform/physics/collider.h"

namespace vandrel {

struct ContactPoint {
  Vec3 Point;
  Vec3 Normal;  ///< out of the other collider, towards the receiver
};

/// A touch between two solid colliders, as seen by the one that is told of it. It holds only for
/// the length of the callback.
struct Collision {
  Collider& Own;
  Collider& Other;
  Vec3 RelativeVelocity;  ///< the other's less the receiver's, from before they pushed each other
  float Impulse;          ///< newton seconds that kept the two apart in this step
  std::span<const ContactPoint> Contacts;  ///< deepest first; empty only when the touch ends
};

}  // namespace vandrel
