#pragma once

#include "content/kit/table.h"
#include "platform/scene.h"

namespace vandrel {

class SpawnOne;

/// A spot that a table names: a place, helipad or berth of the island, alone ("city.apron.1") or as
/// {"place": name, "offset": [right, up, ahead], "turn": degrees}. {"runway": name, "along":
/// metres} and {"lane": ...} start from a threshold, from the far one with "reversed": true.
Pose ReadSpot(const Table& spot);

/// Adds a spawn from a row with "at" (a spot) and "vehicle" (an id; without one it is a base jump).
/// Optional: "stand" (the character's spot), "water", "recommended", "blacklist", "respawn".
SpawnOne& AddSpawn(Object& parent, const Table& row);

/// Those of assets/spawns.json, where vehicles wait for a free flight.
void AddFreeSpawns(Object& parent);

}  // namespace vandrel
