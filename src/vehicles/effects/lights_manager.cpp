/*
 * Switches three sets of lights and keeps a flag for each, which records what was asked for and
 * not whether a flare is lit at this moment. The strobe runs on timers, so its flag stays true
 * between flashes.
 */
#include "vehicles/effects/lights_manager.h"

namespace vandrel {
namespace {

void Shine(const std::vector<Ref<LensFlare>>& flares, bool on) {
  for (const Ref<LensFlare>& flare : flares) {
    if (flare) flare->Brightness = on ? 1 : 0;  // a crash may have taken it
  }
}

}  // namespace

void LightsManager::SetLightPosition(bool on) {
  blightPosition = on;
  Shine({flareRight, flareLeft}, on);
}

void LightsManager::SetLightLanding(bool on) {
  blightLanding = on;
  EnableLandingLight(on);
}

void LightsManager::SetLightCollision(bool on) {
  blightCollision = on;
  // This may also drop the pending end of a flash, so switching off has to darken the flares
  // itself.
  CancelInvokes();
  if (!on) return DisableCollisionLight();
  // The two timers flash at 0, 0.3, 2, 2.3 s and so on, for 0.1 s each.
  InvokeRepeating(&LightsManager::EnableCollisionLight, 0, 2);
  InvokeRepeating(&LightsManager::EnableCollisionLight, 0.3f, 2);
}

void LightsManager::DisableAll() {
  SetLightPosition(false);
  SetLightLanding(false);
  SetLightCollision(false);
}

void LightsManager::EnableLandingLight(bool on) {
  Shine(flareLanding, on);
  for (const Ref<Light>& beam : lightLanding) {
    if (beam) beam->SetEnabled(on);
  }
}

void LightsManager::EnableCollisionLight() {
  Shine(flareCollision, true);
  Invoke(&LightsManager::DisableCollisionLight, 0.1f);
}

void LightsManager::DisableCollisionLight() { Shine(flareCollision, false); }

}  // namespace vandrel
