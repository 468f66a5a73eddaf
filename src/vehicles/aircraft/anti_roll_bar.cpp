/*
 * Each physics step compares how far the springs of two wheels are extended, then pushes the body
 * up at the more compressed wheel and down at the other.
 */
#include "vehicles/aircraft/anti_roll_bar.h"

namespace vandrel {
namespace {

/// 0 pressed all the way up, 1 hanging free.
float Travel(const WheelCollider& wheel) {
  const std::optional<WheelHit> hit = wheel.GroundHit();
  if (!hit) return 1;
  return (-wheel.Owner().PointToLocal(hit->Point).y - wheel.Radius) / wheel.SuspensionDistance;
}

}  // namespace

void AntiRollBar::OnStep() {
  // Travels of 0.9 left and 0.4 right give 2500 N at the default strength: down on the left, up on
  // the right. A wheel off the ground gets no push.
  const float force = (Travel(*WheelL) - Travel(*WheelR)) * AntiRoll;
  Push(*WheelL, -force);
  Push(*WheelR, force);
}

void AntiRollBar::Push(const WheelCollider& wheel, float newtons) const {
  if (!wheel.IsGrounded()) return;
  carRigidBody->AddForceAtPosition(wheel.Owner().Up() * newtons, wheel.Owner().Position());
}

}  // namespace vandrel
