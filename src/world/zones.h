#pragma once

#include "platform/physics.h"

namespace vandrel {

/// A trigger on the map's border that "pushes back" the player's vehicle while that is inside it.
class RepousseLimite : public Component {
 public:
  int X = 0, Z = 0;  ///< the way that it pushes
  float force = 0;   ///< m/s²

  void OnTriggerStay(Collider& other) override;
  void OnStep() override;

 private:
  Ref<RigidBody> intruder_;  ///< reported since the last step
};

/// A trigger that knows whether the player's vehicle is in a tunnel under the water.
class WaterExcept : public Component {
 public:
  bool exceptWater = false;

  void OnTriggerEnter(Collider& other) override { Count(other, 1); }
  void OnTriggerExit(Collider& other) override { Count(other, -1); }

 private:
  void Count(const Collider& other, int change);

  int inside_ = 0;
};

/// The water over such a tunnel.
class WaterTop : public Component {
 public:
  Ref<WaterExcept> myTunnel;

  void OnWake() override { myTunnel = Owner().GetBelow<WaterExcept>(); }
};

}  // namespace vandrel
