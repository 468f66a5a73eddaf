/*
 * Copies the aeroplane's pose and swings the cloth on a sine wave.
 */
#include "missions/actors/towed_banner.h"

#include "player/control_manager.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

void TowedBanner::OnFrame() {
  const Ref<AircraftPhysics>& plane = Config::MyControl->MyAircraft;
  if (!plane) return;
  Owner().SetPose(plane->Owner().WorldPose());

  // Faster air makes for a quicker, tighter flutter.
  const float pace = 0.4f + plane->Speed01;
  phase_ = std::fmod(phase_ + Time::Delta() * Hz * pace * 360, 360.0f);
  // With the defaults, Speed01 at 0 swings 15 degrees at 0.52 Hz, and at 1 about 4.3 degrees at
  // 1.82 Hz.
  const float swing = Sway / pace * std::sin(Radians(phase_));
  Cloth->SetLocalRotation(FromEuler({0, swing, 0.5f * swing}));
}

}  // namespace vandrel
