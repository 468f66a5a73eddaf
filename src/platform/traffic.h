#pragma once

/// Road traffic round the player: lanes that content lays out, a driver and a navigator for each
/// car, and a spawner that keeps cars on the lanes near the player. It knows nothing of what a
/// car is made of: a car listens to its TrafficAI and says how fast it goes.

#include "platform/traffic/traffic_ai.h"
#include "platform/traffic/traffic_lanes.h"
#include "platform/traffic/traffic_navigation.h"
#include "platform/traffic/traffic_spawner.h"
