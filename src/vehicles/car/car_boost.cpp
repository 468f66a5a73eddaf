// The boost, its gauge and the speed trail that shows it.

#include "core/particle_system_extension.h"
#include "platform/canvas.h"
#include "player/control_manager.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

constexpr float kBoostInput = 2.5f;
constexpr float kBoostSpeed = 1.35f;  ///< of the restrictor
constexpr float kTrailFrom = 0.85f;   ///< of the boosted restrictor

}  // namespace

// The wish is kept even with an empty gauge: while it stands, FillNos does not refill.
void CarPhysics::InputNos(bool nos) {
  wantToUseNos = nos;
  SetBoost(nos);
}

void CarPhysics::SetBoost(bool on) {
  const bool boosts = on && Nos > 0;
  CarController->boost = boosts ? kBoostInput : 1;
  // Only the goal changes here, and OnFrame eases the restrictor towards it. A cap of 200 km/h
  // becomes 270 with the boost.
  goalMaxSpeed = maximumBrideSpeed * (boosts ? kBoostSpeed : 1);
}

void CarPhysics::FillNos() {
  const float before = Nos;
  // At 0.3 a second a full gauge lasts about 3.3 seconds. Once it is empty the boost ends, and
  // recovery waits for the button's release.
  if (wantToUseNos) {
    Nos -= SpeedUseNos * Time::Delta();
    if (Nos <= 0) {
      Nos = 0;
      SetBoost(false);
    }
  } else if (Nos < 1) {
    Nos = std::min(Nos + SpeedRecoveryNos * Time::Delta(), 1.0f);
  }
  if (Nos != before) ShowNos();
}

void CarPhysics::ShowNos() const {
  if (const Ref<Image>& gauge = Config::MyControl->imgNosCar) gauge->FillAmount = Nos;
}

void CarPhysics::ShowSpeedTrail() {
  if (!SpeedTrail) return;
  // Measured from the car's base restrictor, not a mission's cap: a base of 200 km/h gives 229.5.
  const float from = CarController->maximumBrideSpeedDefaultInit * kBoostSpeed * kTrailFrom;
  const bool shows = Config::Quality >= QualityMedium && Speed * 3.6f > from;
  if (std::exchange(isSpeedTrailActive, shows) != shows) EnableEmission(*SpeedTrail, shows);
}

}  // namespace vandrel
