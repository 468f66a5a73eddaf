/*
 * Sets up land, sea and a boarded aeroplane for flight tests, either parked on the ground or
 * already flying. Launch makes its plane through Park and seats the player through Board, which
 * also stores it for the checks that follow.
 */
#pragma once

#include "content/vehicles/aeroplanes/aeroplane.h"
#include "player/widgets/throttles.h"
#include "support/vehicle_test.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/engine.h"

namespace vandrel {

/// The player with a keyboard, on a plain that runs north beside a sea.
class AeroplaneTest : public VehicleTest {
 protected:
  using Id = Config::AircraftEnum;
  using Status = AircraftPhysics::StatusEnum;

  static constexpr Vec3 kLand{0, 0, 1100};
  static constexpr Vec3 kSea{6000, 0, 1100};

  AeroplaneTest() {
    // The blocks are 6000 wide with centres at x 0 and 6000, so they meet at x = 3000. Both begin
    // at z = 1000, which puts the two home points 100 inside.
    AddBlock({0, 0, 5000}, {6000, 10, 8000});
    sea_ = AddBlock({6000, 0, 5000}, {6000, 50, 8000}, WaterLayer);
    Open();
  }

  static AircraftPhysics& Park(Id id, Vec3 ground, Vec3 euler = kZero) {
    return Spawn<AircraftPhysics>(
        "Aeroplane", [=](Object& each) { BuildAeroplane(each, id); }, ground, FromEuler(euler));
  }

  static Vec3 HomeOf(Id id) { return DesignOf(id).IsSeaplane() ? kSea : kLand; }

  void Board(AircraftPhysics& plane) {
    plane_ = plane;
    WalkInto(plane);
    RunFrames(1);
  }

  /// Boards it in the air, `height` above that ground, at a share of its top speed.
  void Launch(Id id, Vec3 ground, float height, float throttle, Vec3 euler = kZero) {
    AircraftPhysics& plane = Park(id, ground + kUp * height, euler);
    plane.StatusInit = Status::Fly;
    plane.FLY_WAIT_CRASH = 0;
    Board(plane);
    // Lever and plane get the same value, so neither pulls the other away from it.
    Config::MyControl->ctrlThrottle->positionY = plane.currentThrustCmd = throttle;
    // Never slower than the plane's lowest share: with a throttle of 0.2 and a floor of 0.5 it
    // starts at half its top speed.
    const float share = std::max(throttle, plane.THRUST_MINAIR_RATIOSPEED);
    plane.thisRigidbody->SetVelocity(plane.Owner().Forward() * (share * plane.THRUST_MAXSPEED));
  }

  [[nodiscard]] bool ComeDown() {
    return RunUntil(60, [&] { return plane_->IsCrashed || plane_->Status != Status::Fly; });
  }

  Vec3 Where() const { return plane_->Owner().Position(); }

  Ref<AircraftPhysics> plane_;
};

}  // namespace vandrel
