#pragma once

#include <vector>

#include "platform/scene.h"

namespace vandrel {

/// A template for each kind of traffic car in each of its liveries, mixed so that kinds that
/// follow each other differ.
std::vector<Template> TrafficCarTemplates();

/// Sculpts the traffic cars' meshes, if that has not been done. Any thread may call it.
void PrepareTrafficCars();

}  // namespace vandrel
