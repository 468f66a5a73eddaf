#pragma once

#include "content/kit/table.h"
#include "platform/scene.h"

namespace vandrel {

class SpawnOne;

/// Adds a spawn from a row with "at" (a spot) and "vehicle" (an id; without one it is a base jump).
/// Optional: "stand" (the character's spot), "water", "recommended", "blacklist", "respawn".
SpawnOne& AddSpawn(Object& parent, const Table& row);

/// Those of assets/spawns.json, where vehicles wait for a free flight.
void AddFreeSpawns(Object& parent);

}  // namespace vandrel
