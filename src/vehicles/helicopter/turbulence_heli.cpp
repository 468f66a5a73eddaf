#include "vehicles/helicopter/turbulence_heli.h"

#include "core/cos_sin_fast.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

void TurbulenceHeli::OnWake() { thisHeli = Owner().Get<HelicopterPhysics>(); }

void TurbulenceHeli::OnStep() {
  countRandom += Time::kStep;
  if (countRandom >= Hz) {
    countRandom -= Hz;
    countY = 0;
    for (float* force : {&force01X, &force01Z, &force01Y}) {
      *force = static_cast<float>(Utils::nbRandom(200)) / 100 - 1;
    }
  }

  const auto gust = [&](float& phase, float speed) {
    return CosSinFast::Advance(phase, speed * Time::kStep) * turbulenceForce;
  };
  thisHeli->tempestRight = 0.75f * gust(countX, SpeedX) * force01X * AmpX;
  thisHeli->tempestForward = 0.75f * gust(countZ, SpeedZ) * force01Z * AmpZ;
  thisHeli->thisRigidbody->AddForce(kUp * (gust(countY, SpeedY) * force01Y * AmpY),
                                    ForceMode::Acceleration);
}

void TurbulenceHeli::OnDisable() {
  if (thisHeli) thisHeli->tempestRight = thisHeli->tempestForward = 0;
}

}  // namespace vandrel
