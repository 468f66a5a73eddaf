#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Spins the rotors of the helicopter behind the main menu.
class RotateHeliMenu : public Component {
 public:
  float RotarSpeed1 = 200, RotarSpeed2 = 300;  ///< degrees a second: the main rotor, the tail's
  float CoefPale1 = 1, CoefPale2 = 1;
  Ref<Object> transform1, transform2;
  Ref<Object> transform3;  ///< an optional second main rotor

  void OnFrame() override {
    const Vec3 main_turn = kUp * (RotarSpeed1 * CoefPale1 * Time::Delta());
    transform1->Rotate(main_turn);
    transform2->Rotate(-kRight * (RotarSpeed2 * CoefPale2 * Time::Delta()));
    if (transform3) transform3->Rotate(main_turn);
  }
};

class RotationModel : public Component {
 public:
  Vec3 direction = kUp;  ///< one of its own axes
  float speed = 1;       ///< degrees a second
  float initSpeed = 800;

  void setSpeed(float s) { speed = initSpeed + s; }
  void setSpeedAbs(float s) { speed = s; }

  void OnFrame() override { Owner().Rotate(direction * (speed * Time::Delta())); }
};

}  // namespace vandrel
