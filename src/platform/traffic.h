#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Keeps cars driving on the roads round the player. Distances are in metres.
class TrafficSpawner : public Component {
 public:
  int CarAmount = 10;
  float MaxDistance = 150;  ///< beyond it a car is taken away and placed anew
  float SpawnOffset = 20;   ///< how far inside MaxDistance cars are placed
  float CloserRange = 20;   ///< within it a car is fully simulated
};

}  // namespace vandrel
