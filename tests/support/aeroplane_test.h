#pragma once

#include "content/vehicles/aeroplanes/aeroplane.h"
#include "core/cos_sin_fast.h"
#include "platform/storage.h"
#include "player/boarding/interactive_object.h"
#include "player/widgets/throttles.h"
#include "support/hands.h"
#include "support/player_stage.h"
#include "support/scene_test.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/engine.h"

namespace vandrel {

/// The player with a keyboard, on a plain that runs north beside a sea.
class AeroplaneTest : private Storage, public SceneTest {
 protected:
  using Id = Config::AircraftEnum;
  using Status = AircraftPhysics::StatusEnum;

  static constexpr Vec3 kLand{0, 0, 1100};
  static constexpr Vec3 kSea{6000, 0, 1100};

  AeroplaneTest() {
    CosSinFast::InitTab();
    BuildPlayerStage();
    AddBlock({0, 0, 5000}, {6000, 10, 8000});
    sea_ = AddBlock({6000, 0, 5000}, {6000, 50, 8000}, WaterLayer);
    RunFrames(2);
    Config::Step = StepPlaying;
  }

  static AircraftPhysics& Park(Id id, Vec3 ground, Vec3 euler = kZero) {
    Object& root = Instantiate({"Aeroplane", [&](Object& each) { BuildAeroplane(each, id); }});
    auto& plane = *root.Child(0).Get<AircraftPhysics>();
    plane.Owner().SetPose({ground + kUp * plane.SpawnYOffset, FromEuler(euler)});
    return plane;
  }

  static Vec3 HomeOf(Id id) { return DesignOf(id).IsSeaplane() ? kSea : kLand; }

  void Board(AircraftPhysics& plane) {
    plane_ = plane;
    RunFrames(1);
    Config::MyCharacter->ForceCharacterPos(plane.BoardingPoint());
    RunFrames(1);
  }

  /// Boards it in the air, `height` above that ground, at a share of its top speed.
  void Launch(Id id, Vec3 ground, float height, float throttle, Vec3 euler = kZero) {
    AircraftPhysics& plane = Park(id, ground + kUp * height, euler);
    plane.StatusInit = Status::Fly;
    plane.FLY_WAIT_CRASH = 0;
    Board(plane);
    Config::MyControl->ctrlThrottle->positionY = plane.currentThrustCmd = throttle;
    const float share = std::max(throttle, plane.THRUST_MINAIR_RATIOSPEED);
    plane.thisRigidbody->SetVelocity(plane.Owner().Forward() * (share * plane.THRUST_MAXSPEED));
  }

  void Hold(Key key, float seconds) {
    Input::Post(KeyEvent{key, true});
    RunFor(seconds);
    hands_.Do(KeyEvent{key, false});
  }

  /// Whether it came to hold in that time.
  [[nodiscard]] bool RunUntil(float seconds, const std::function<bool()>& done) {
    for (; seconds > 0 && !done(); seconds -= Time::kStep) RunFrames(1);
    return done();
  }

  [[nodiscard]] bool ComeDown() {
    return RunUntil(60, [&] { return plane_->IsCrashed || plane_->Status != Status::Fly; });
  }

  Vec3 Where() const { return plane_->Owner().Position(); }

  Hands hands_{runtime_};
  Ref<Collider> sea_;
  Ref<AircraftPhysics> plane_;
};

}  // namespace vandrel
