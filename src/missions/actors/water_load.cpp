/*
 * Switches the pouring sound, particles and flag together, and drains the load.
 */
#include "missions/actors/water_load.h"

#include "core/particle_system_extension.h"

namespace vandrel {

bool WaterLoad::StartPouring() {
  if (FillwaterCL <= 0) return false;
  isEjectWater = true;
  audioWaterfall->Play();
  EnableEmission(*WaterFall, true);
  return true;
}

void WaterLoad::StopPouring() {
  isEjectWater = false;
  if (audioWaterfall->IsPlaying()) audioWaterfall->Pause();
  EnableEmission(*WaterFall, false);
}

bool WaterLoad::Pour() {
  // A full load lasts 25 seconds at the default speed. The caller must call StopPouring when this
  // returns true.
  FillwaterCL -= Time::Delta() * EjectWaterSpeed;
  if (FillwaterCL > 0) return false;
  FillwaterCL = 0;
  return true;
}

}  // namespace vandrel
