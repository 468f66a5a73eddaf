/*
 * Gives the scene a traffic spawner, handing it the island's lanes, the car templates and a mask
 * of the player's vehicle layer before returning it.
 */
#include "content/traffic/traffic.h"

#include "content/island/island.h"
#include "content/traffic/island_lanes.h"
#include "content/traffic/traffic_car.h"
#include "core/layers.h"

namespace vandrel {

TrafficSpawner& AddTraffic(Object& scene) {
  auto& spawner = scene.AddChild("TrafficCarsContainer").Add<TrafficSpawner>();
  spawner.Lanes = IslandLanes(Island());
  spawner.Cars = TrafficCarTemplates();
  spawner.OtherRoadUsers = MaskOf(PlayerVehicleLayer);
  return spawner;
}

}  // namespace vandrel
