#pragma once

#include "platform/canvas.h"

namespace vandrel {

/// An arrow at the left or right edge of the window, towards a target that is out of view.
class ArrestBeacon : public Component {
 public:
  Sprite LeftArrow, RightArrow;

  void InitSetTarget(Object* t) { Target = t; }

  void OnFrame() override;

 private:
  Ref<Object> Target;
  float height_ = 0;  ///< window pixels
};

}  // namespace vandrel
