#pragma once

#include "platform/animation.h"
#include "platform/storage.h"
#include "support/hands.h"
#include "support/player_stage.h"
#include "support/scene_test.h"

namespace vandrel {

using Status = Character::StatusEnum;
using Mode = Config::PlayerControlEnum;

/// The real rig and character on a lawn, once the controls have come up.
class PlayerTest : public SceneTest {
 protected:
  PlayerTest() {
    BuildPlayerStage();
    RunFor(1.2f);
  }

  static Character& Player() { return *Config::MyCharacter; }
  static ControlManager& Controls() { return *Config::MyControl; }
  static Vec3 Feet() { return Player().Owner().Position(); }

  void Hold(Key key, float seconds) {
    Input::Post(KeyEvent{key, true});
    RunFor(seconds);
    hands_.Do(KeyEvent{key, false});
  }

  /// Whether it came true in time.
  bool RunUntil(float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds && !done(); t += Time::kStep) RunFrames(1);
    return done();
  }
  bool Becomes(Status status, float seconds) {
    return RunUntil(seconds, [=] { return Character::CurrentStatus() == status; });
  }

  Storage storage_;
  Hands hands_{runtime_};
};

}  // namespace vandrel
