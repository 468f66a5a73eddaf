/*
 * Shakes a helicopter by two routes: sideways and forward gusts go into its tempest fields, which
 * its input methods add to the stick, while bumps push the body directly. New random strengths are
 * drawn for each gust.
 */
#include "vehicles/helicopter/turbulence_heli.h"

#include "core/cos_sin_fast.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

void TurbulenceHeli::OnWake() { thisHeli = Owner().Get<HelicopterPhysics>(); }

void TurbulenceHeli::OnStep() {
  const float sway = CosSinFast::Advance(countX, SpeedX * Time::kStep);
  const float pitch = CosSinFast::Advance(countZ, SpeedZ * Time::kStep);
  float bump = CosSinFast::Advance(countY, SpeedY * Time::kStep);
  countRandom += Time::kStep;
  if (countRandom >= Hz) {
    // Keeping the remainder stops step rounding from stretching the gusts.
    countRandom -= Hz;
    // Each gust's bump starts from nothing.
    countY = 0;
    bump = 0;
    for (float* force : {&force01X, &force01Z, &force01Y}) {
      *force = static_cast<float>(Utils::nbRandom(200)) / 100 - 1;
    }
  }

  thisHeli->tempestRight = 0.75f * sway * force01X * AmpX * turbulenceForce;
  thisHeli->tempestForward = 0.75f * pitch * force01Z * AmpZ * turbulenceForce;
  thisHeli->thisRigidbody->AddForce(kUp * (bump * force01Y * AmpY * turbulenceForce),
                                    ForceMode::Acceleration);
}

void TurbulenceHeli::OnDisable() {
  // The fields hold their last value, so a storm that ends mid-gust would go on pulling the stick.
  if (thisHeli) thisHeli->tempestRight = thisHeli->tempestForward = 0;
}

}  // namespace vandrel
