#pragma once

#include "content/vehicles/helicopters/helicopter.h"
#include "support/vehicle_test.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

/// The player with a keyboard, on a plain beside a sea.
class HelicopterTest : public VehicleTest {
 protected:
  using Id = Config::HeliEnum;
  using Status = HelicopterPhysics::EngineStatusEnum;

  static constexpr Vec3 kLand{0, 0, 1100};
  static constexpr Vec3 kSea{6000, 0, 1100};

  HelicopterTest() {
    AddBlock({0, 0, 5000}, {6000, 10, 8000});
    sea_ = AddBlock({6000, 0, 5000}, {6000, 50, 8000}, WaterLayer);
    Open();
  }

  static HelicopterPhysics& Park(Id id, Vec3 ground, float heading = 0) {
    return Spawn<HelicopterPhysics>(
        "Helicopter", [=](Object& each) { BuildHelicopter(each, id); }, ground,
        AngleAxis(heading, kUp));
  }

  void Board(HelicopterPhysics& heli) {
    heli_ = heli;
    WalkInto(heli);
    RunFrames(1);
  }

  /// Boards it `height` above that ground, starts the engine and lifts off there.
  void Launch(Id id, Vec3 ground, float height) {
    Board(Park(id, ground + kUp * height));
    hands_.Tap(Key::R);
    RunFor(1.2f);
    Press(Key::W);
    EXPECT_TRUE(RunUntil(1, [&] { return !heli_->IsOnGround; }));
    Release(Key::W);
    // The rotor spools up to full power once in the air.
    EXPECT_TRUE(RunUntil(5, [&] { return heli_->EngineStatus == Status::Engine_MAX; }));
  }

  /// Lowers the collective until it rests or breaks.
  [[nodiscard]] bool ComeDown() {
    Press(Key::S);
    const bool down = RunUntil(90, [&] { return heli_->IsCrashed || heli_->IsOnGround; });
    Release(Key::S);
    return down;
  }

  Vec3 Where() const { return heli_->Owner().Position(); }

  Ref<HelicopterPhysics> heli_;
};

}  // namespace vandrel
