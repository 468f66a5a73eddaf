#pragma once

#include "content/vehicles/cars/car.h"
#include "support/vehicle_test.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {

/// The player with a keyboard, on a lawn that runs north to a sea.
class CarTest : public VehicleTest {
 protected:
  using Id = Config::CarEnum;

  static constexpr Vec3 kLand{0, 0, 1100};
  static constexpr float kShore = 3000;  ///< z where the sea begins

  CarTest() {
    AddBlock({0, 0, 2000}, {2000, 10, 2000});
    sea_ = AddBlock({0, -2, kShore + 1000}, {4000, 50, 2000}, WaterLayer);
    Open();
  }

  static CarPhysics& Park(Id id, Vec3 ground, float heading = 0) {
    return Spawn<CarPhysics>(
        "Car", [=](Object& each) { BuildCar(each, id); }, ground, AngleAxis(heading, kUp));
  }

  /// Seats the player and waits for the climb in and the engine.
  void Board(CarPhysics& car) {
    car_ = car;
    WalkInto(car);
    RunFor(3.5f);
  }

  Vec3 Where() const { return car_->Owner().Position(); }
  float Kmh() const { return Length(car_->thisRigidbody->Velocity()) * 3.6f; }

  Ref<CarPhysics> car_;
};

}  // namespace vandrel
