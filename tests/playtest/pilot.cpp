/*
 * Runs a manoeuvre as a loop of steering and single frames, ended by its condition, an
 * interruption, a crash or a real-time deadline, and finds the height of a place by a ray cast
 * from above.
 */
#include "playtest/pilot.h"

#include "core/layers.h"
#include "player/control_manager.h"
#include "playtest/pilot_hands.h"
#include "playtest/runner.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

void Pilot::Until(const char* doing, float seconds, const std::function<bool()>& done,
                  const std::function<void()>& steer) {
  const double deadline = Time::RealNow() + seconds;
  while (!Interrupted() && !done()) {
    const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
    if (!vehicle) throw CaseFailure(fmt::format("the player is on foot while {}", doing));
    // Read before the frame, so a failure can still name the place if the vehicle is gone
    // afterwards.
    const Vec3 at = vehicle->Owner().Position();
    steer();
    next_frame_();
    const bool crashed = vehicle && vehicle->IsCrashed && !Interrupted();
    if (crashed || Time::RealNow() > deadline) {
      throw CaseFailure(fmt::format("{} {} at ({:.0f}, {:.0f}, {:.0f})",
                                    crashed ? "crashed" : "stuck", doing, at.x, at.y, at.z));
    }
  }
  LetGo();
}

void Pilot::Tap(const KeyPair& button) { vandrel::Tap(button, next_frame_); }

float SkylineAt(Vec3 place) {
  constexpr float kSky = 3000;
  const LayerMask solids = ~MaskOf(PlayerVehicleLayer, PlayerCharacterLayer, SlungToolLayer);
  const auto top =
      Physics::Raycast({place.x, kSky, place.z}, -kUp, 2 * kSky, solids, Triggers::Skip);
  // The ray runs from 3000 down to -3000; where it hits nothing the height is 0.
  return top ? top->Point.y : 0;
}

}  // namespace vandrel
