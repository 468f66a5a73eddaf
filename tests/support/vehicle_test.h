#pragma once

#include "core/cos_sin_fast.h"
#include "platform/storage.h"
#include "player/boarding/interactive_object.h"
#include "support/hands.h"
#include "support/player_stage.h"
#include "support/scene_test.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// The player with a keyboard on the stage's lawn. A fixture of one family lays its own ground and
/// sea there, then calls Open.
class VehicleTest : private Storage, public SceneTest {
 protected:
  VehicleTest() {
    CosSinFast::InitTab();
    BuildPlayerStage();
  }

  /// Lets the scene wake, and starts the game.
  void Open() {
    RunFrames(2);
    Config::Step = StepPlaying;
  }

  /// The body of the vehicle that `build` makes, parked at `ground`, its spawn offset above it.
  template <class Physics>
  static Physics& Spawn(std::string name, std::function<void(Object&)> build, Vec3 ground,
                        Quat rotation) {
    Object& root = Instantiate({std::move(name), std::move(build)});
    auto& vehicle = *root.Child(0).Get<Physics>();
    vehicle.Owner().SetPose({ground + kUp * vehicle.SpawnYOffset, rotation});
    return vehicle;
  }

  /// Lets it wake, then walks the player into its boarding point.
  void WalkInto(const VehiclePhysics& vehicle) {
    RunFrames(1);
    Config::MyCharacter->ForceCharacterPos(vehicle.BoardingPoint());
  }

  void Press(Key key) { Input::Post(KeyEvent{key, true}); }
  void Release(Key key) { hands_.Do(KeyEvent{key, false}); }

  void Hold(Key key, float seconds) {
    Press(key);
    RunFor(seconds);
    Release(key);
  }

  /// Whether it came to hold in that time.
  [[nodiscard]] bool RunUntil(float seconds, const std::function<bool()>& done) {
    for (; seconds > 0 && !done(); seconds -= Time::kStep) RunFrames(1);
    return done();
  }

  Hands hands_{runtime_};
  Ref<BoxCollider> sea_;
};

}  // namespace vandrel
