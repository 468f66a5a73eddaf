#pragma once

#include "content/vehicles/helicopters/helicopter.h"
#include "core/cos_sin_fast.h"
#include "platform/storage.h"
#include "player/boarding/interactive_object.h"
#include "support/hands.h"
#include "support/player_stage.h"
#include "support/scene_test.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

/// The player with a keyboard, on a plain beside a sea.
class HelicopterTest : private Storage, public SceneTest {
 protected:
  using Id = Config::HeliEnum;
  using Status = HelicopterPhysics::EngineStatusEnum;

  static constexpr Vec3 kLand{0, 0, 1100};
  static constexpr Vec3 kSea{6000, 0, 1100};

  HelicopterTest() {
    CosSinFast::InitTab();
    BuildPlayerStage();
    AddBlock({0, 0, 5000}, {6000, 10, 8000});
    sea_ = AddBlock({6000, 0, 5000}, {6000, 50, 8000}, WaterLayer);
    RunFrames(2);
    Config::Step = StepPlaying;
  }

  static HelicopterPhysics& Park(Id id, Vec3 ground, float heading = 0) {
    Object& root = Instantiate({"Helicopter", [&](Object& each) { BuildHelicopter(each, id); }});
    auto& heli = *root.Child(0).Get<HelicopterPhysics>();
    heli.Owner().SetPose({ground + kUp * heli.SpawnYOffset, AngleAxis(heading, kUp)});
    return heli;
  }

  void Board(HelicopterPhysics& heli) {
    heli_ = heli;
    RunFrames(1);
    Config::MyCharacter->ForceCharacterPos(heli.BoardingPoint());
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

  /// Lowers the collective until it rests or breaks.
  [[nodiscard]] bool ComeDown() {
    Press(Key::S);
    const bool down = RunUntil(90, [&] { return heli_->IsCrashed || heli_->IsOnGround; });
    Release(Key::S);
    return down;
  }

  Vec3 Where() const { return heli_->Owner().Position(); }

  Hands hands_{runtime_};
  Ref<Collider> sea_;
  Ref<HelicopterPhysics> heli_;
};

}  // namespace vandrel
