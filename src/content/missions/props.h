#pragma once

#include "content/kit/table.h"
#include "missions/mission_script.h"

// The props that missions share. Each is read from the mission's table, added below the script's
// object, and bound to the script. Places are spots (see spots.h).

namespace vandrel {

class ClignoteMesh;

/// {"radius": metres, "at": [spots]}. Each faces along the route, which begins at `start`.
void AddRings(MissionScript& script, const Table& rings, Vec3 start);

/// {"size": metres across, "at": [one or two spots]}
void AddBonusStars(MissionScript& script, const Table& stars);

/// {"at": spot, "size": [width, length]}: the end zone, outlined on the ground, and DestinationPos.
Object& AddEndZone(MissionScript& script, const Table& zone);

/// {"at": spot, "length": metres, "every": metres, "slope": degrees}: a line of glowing balls that
/// climbs back from the runway's threshold at `at`, against the way it faces, to show from a few
/// kilometres out which way to line up. Each keeps its size on screen.
void AddApproach(MissionScript& script, const Table& approach);

/// A pin that hovers over its parent's origin, and keeps its size on screen: `reach` is its
/// scale per metre from the player's vehicle.
Object& AddPin(Object& parent, Color color, float height, float reach = 0.012f);

/// A rocket target's pin, which stands out at the range where the pod fires.
constexpr float kTargetPinReach = 0.026f;

/// A bright ring on the ground that blinks once it is told to.
ClignoteMesh& AddPadMarker(Object& parent, float radius);

/// For a race to create, on a canvas of its own below the parent that it gives.
Template CountdownOverlay();

/// From the table's optional "rings", "stars", "finish" and "approach".
void AddCommonProps(MissionScript& script, const Table& mission);

/// Adds a script and the common props.
template <class Script>
Script& AddScript(Object& root, const Table& mission) {
  auto& script = root.Add<Script>();
  AddCommonProps(script, mission);
  return script;
}

}  // namespace vandrel
