#pragma once

#include "platform/physics.h"

namespace vandrel {

/// A crash: the explosion, and the parts that fly off. It sits on a child of the vehicle's body.
class ExplodeAll : public Component {
 public:
  std::vector<Ref<Object>> DetachDetailObject;  ///< thrown off by any crash
  std::vector<Ref<Object>> MainObject;          ///< destroyed by a big one
  std::vector<Ref<Object>> RemoveColider;       ///< switched off by any
  Ref<Object> BigExplosionEffect;               ///< its +z is turned to the sky
  Ref<Object> LittleExplosionEffect;

  /// Above 0.5 it is a big one.
  void Explode(float Force);
  void ExplodePart(Object& part);
  void Restart();

  void OnWake() override { Restart(); }

 private:
  Object& Body() const { return *Owner().Parent(); }
};

/// Gives a part that has come off a body of its own, in a box round its mesh.
RigidBody& MakeDebris(Object& part);

}  // namespace vandrel
