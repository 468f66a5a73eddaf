#pragma once

#include "platform/canvas/element.h"

namespace vandrel {

/// Fades and grows its element in whenever it is shown. It runs on real time, so also in a pause.
class Entrance : public Component {
 public:
  float Duration = 0.18f;  ///< seconds
  float FromScale = 1;

  void OnEnable() override { Start(Play()); }

 private:
  Routine Play();
};

}  // namespace vandrel
