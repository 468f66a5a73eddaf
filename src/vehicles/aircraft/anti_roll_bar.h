#pragma once

#include "platform/physics.h"

namespace vandrel {

/// Steadies a body on a pair of wheels by evening out their springs.
class AntiRollBar : public Component {
 public:
  Ref<WheelCollider> WheelL, WheelR;
  float AntiRoll = 5000;  ///< newtons for a whole suspension's difference in travel

  void OnStart() override { carRigidBody = Owner().Need<RigidBody>(); }
  void OnStep() override;

 private:
  void Push(const WheelCollider& wheel, float newtons) const;

  Ref<RigidBody> carRigidBody;
};

}  // namespace vandrel
