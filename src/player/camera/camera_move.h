#pragma once

#include "core/config.h"

namespace vandrel {

/// The chase camera.
class CameraMove : public Component {
 public:
  Ref<Object> target;           ///< what it follows: the player's place and heading
  Vec3 targetPosition = kZero;  ///< the point that it looks at

  void OnWake() override { Config::MyCamera = *this; }
};

}  // namespace vandrel
