#pragma once

#include "content/vehicles/cars/car.h"
#include "core/cos_sin_fast.h"
#include "platform/storage.h"
#include "player/boarding/interactive_object.h"
#include "support/hands.h"
#include "support/player_stage.h"
#include "support/scene_test.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {

/// The player with a keyboard, on a lawn that runs north to a sea.
class CarTest : private Storage, public SceneTest {
 protected:
  using Id = Config::CarEnum;

  static constexpr Vec3 kLand{0, 0, 1100};
  static constexpr float kShore = 3000;  ///< z where the sea begins

  CarTest() {
    CosSinFast::InitTab();
    BuildPlayerStage();
    AddBlock({0, 0, 2000}, {2000, 10, 2000});
    sea_ = AddBlock({0, -2, kShore + 1000}, {4000, 50, 2000}, WaterLayer);
    RunFrames(2);
    Config::Step = StepPlaying;
  }

  static CarPhysics& Park(Id id, Vec3 ground, float heading = 0) {
    Object& root = Instantiate({"Car", [&](Object& each) { BuildCar(each, id); }});
    auto& car = *root.Child(0).Get<CarPhysics>();
    car.Owner().SetPose({ground + kUp * car.SpawnYOffset, AngleAxis(heading, kUp)});
    return car;
  }

  /// Seats the player and waits for the climb in and the engine.
  void Board(CarPhysics& car) {
    car_ = car;
    RunFrames(1);
    Config::MyCharacter->ForceCharacterPos(car.BoardingPoint());
    RunFor(3.5f);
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

  Vec3 Where() const { return car_->Owner().Position(); }
  float Kmh() const { return Length(car_->thisRigidbody->Velocity()) * 3.6f; }

  Hands hands_{runtime_};
  Ref<Collider> sea_;
  Ref<CarPhysics> car_;
};

}  // namespace vandrel
