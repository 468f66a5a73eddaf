/*
 * Holds the steps that flying vehicles share on boarding, on bailing out and in a fall without
 * lift.
 */
#include "vehicles/flying_vehicle.h"

#include "platform/storage.h"
#include "ui/manage_dialog.h"
#include "vehicles/effects/explode_all.h"

namespace vandrel {

void FlyingVehicle::Restart() { ExplodeAircraft->Restart(); }

void FlyingVehicle::OfferJumpOut() const {
  if (!IsDriven()) return;
  Config::MyManageDialog->GetInOutCarUI(HeightAboveGround() > 10 ? InteractCarStatus::JumpOut
                                                                 : InteractCarStatus::None);
}

void FlyingVehicle::ShowStartHint(Object& hint, const char* key) {
  const int shown = Preferences::GetInt(key);
  hint.SetActive(shown <= 2);
  if (shown > 2) return;
  Preferences::SetInt(key, shown + 1);
  Preferences::Save();
}

void FlyingVehicle::Coast(Vec3 direction, float slowing, float dt) {
  JumpOutSpeed = Lerp(JumpOutSpeed, 0, slowing * dt);
  // Only the level part is replaced; the vertical speed is kept, so that gravity and FallFaster
  // can go on building it up.
  thisRigidbody->SetVelocity(direction * JumpOutSpeed + kUp * thisRigidbody->Velocity().y);
}

void FlyingVehicle::FallFaster(float most, float dt) {
  // The pull starts near 7 m/s² and gains 3 each second: with `most` at 9 it reaches 16 after 3 s.
  CountMaxFreefall = std::min(CountMaxFreefall + 3 * dt, most);
  thisRigidbody->AddForce(-kUp * (CountMaxFreefall + 7), ForceMode::Acceleration);
}

}  // namespace vandrel
