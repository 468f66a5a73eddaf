#pragma once

#include "platform/render/environment.h"
#include "platform/sky/climate.h"

namespace vandrel {

struct SkyMoment {
  Vec3 ToSun;
  Weather Look;
  float Snow;   ///< 0 to 1: a snowy sky is brighter than a rainy one
  double Time;  ///< seconds, for the drift of the clouds
};

/// Sets the light, the colours and the sky for that moment; the mist is left alone.
void DressEnvironment(Environment& environment, const Climate& climate, const SkyMoment& moment);

}  // namespace vandrel
