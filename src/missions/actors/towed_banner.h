#pragma once

#include "platform/scene.h"

namespace vandrel {

/// An advertising banner on a line behind the aeroplane that the player flies. Its object keeps to
/// the aeroplane; the cloth, a child laid out behind it, sways in the slipstream.
class TowedBanner : public Component {
 public:
  Ref<Object> Cloth;  ///< swings about its leading edge, its own origin
  float Sway = 6;     ///< degrees either way
  float Hz = 1.3f;    ///< swings a second

  void OnFrame() override;

 private:
  float phase_ = 0;
};

}  // namespace vandrel
