#pragma once

#include "platform/scene.h"

namespace vandrel {

/// A node of a path for an AircraftAI or a ManBrain.
class CheckPoint : public Component {
 public:
  enum class Gear { Keep, Down, Up };

  Ref<CheckPoint> NextGoal;
  float DistanceOK = 0.5f;  ///< metres over the ground within which it counts as reached
  Gear LandingGear = Gear::Keep;
  bool FollowStop = false;  ///< an escort ends here
};

}  // namespace vandrel
