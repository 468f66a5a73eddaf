/*
 * Follows the player's vehicle through triggers, to push it back or to note that it is inside.
 */
#include "world/zones.h"

#include "core/layers.h"

namespace vandrel {

void RepousseLimite::OnTriggerStay(Collider& other) {
  if (other.Owner().Layer() == PlayerVehicleLayer) intruder_ = other.AttachedBody();
}

void RepousseLimite::OnStep() {
  if (intruder_) intruder_->AddForce(Vec3(X, 0, Z) * force, ForceMode::Acceleration);
  // Forgetting the body after each step ends the push once OnTriggerStay stops reporting it.
  intruder_ = nullptr;
}

void WaterExcept::Count(const Collider& other, int change) {
  if (other.Owner().Layer() != PlayerVehicleLayer) return;
  inside_ += change;
  exceptWater = inside_ > 0;
}

}  // namespace vandrel
