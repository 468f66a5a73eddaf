#pragma once

#include "platform/traffic.h"

namespace vandrel {

/// The object "TrafficCarsContainer", which holds all the ambient traffic and the spawner that
/// keeps it on the island's roads round the camera.
TrafficSpawner& AddTraffic(Object& scene);

}  // namespace vandrel
