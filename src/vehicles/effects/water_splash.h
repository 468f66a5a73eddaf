#pragma once

#include "platform/particles.h"

namespace vandrel {

/// Shows its object for one round of the first particle system below it.
class WaterSplash : public Component {
 public:
  void SetActive(bool yes) {
    Owner().SetActive(yes);
    if (yes) Invoke(&WaterSplash::Desactive, Owner().NeedBelow<ParticleSystem>().Duration);
  }

  void Desactive() { Owner().SetActive(false); }
};

}  // namespace vandrel
