/*
 * Builds the passengers and the computer's aircraft of a mission from its table. Both get chains
 * of CheckPoints linked by NextGoal: two walks of two points for a passenger, a path of two or
 * more nodes for an aircraft. The chains hang from the parent and not from whoever follows them,
 * so they stay put while the follower moves.
 */
#include "content/missions/actors.h"

#include "content/missions/spots.h"
#include "content/player/characters.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/vehicle_sounds.h"
#include "missions/actors/aircraft_ai.h"
#include "missions/actors/man_brain.h"
#include "missions/scripts/aeroplane_mission.h"
#include "platform/animation.h"
#include "ui/menu/menu_props.h"

namespace vandrel {
namespace {

// Both points are children of the walk, so they are given in the frame of `origin`. They must
// differ, since the first is turned to face the second.
CheckPoint& AddWalk(Object& parent, const Pose& origin, Vec3 from, Vec3 to) {
  Object& walk = parent.AddChild("Walk", origin.Position, origin.Rotation);
  auto& start = walk.AddChild("From", from, LookRotation(to - from)).Add<CheckPoint>();
  start.NextGoal = walk.AddChild("To", to).Add<CheckPoint>();
  return start;
}

CheckPoint& AddPath(Object& parent, const Table& nodes, float reach) {
  Object& path = parent.AddChild("Path");
  Ref<CheckPoint> first;
  // Points at the reference that the next node must fill: `first` itself, then the NextGoal of the
  // node before.
  Ref<CheckPoint>* link = &first;
  for (const Table& row : nodes.Rows()) {
    const Pose at = ReadSpot(row);
    auto& node = path.AddChild("Node", at.Position, at.Rotation).Add<CheckPoint>();
    node.DistanceOK = row.Or("reach", reach);
    node.FollowStop = row.Or("release", false);
    if (row.Has("gear"))
      node.LandingGear = row["gear"].Choice<CheckPoint::Gear>({"keep", "down", "up"});
    *link = node;
    link = &node.NextGoal;
  }
  // The first test catches an empty list, the second a single node.
  if (!first || !first->NextGoal) nodes.Refuse("at least two nodes");
  return *first;
}

}  // namespace

void AddPassengers(AeroplaneMission& script, const Table& mission) {
  const Pose aeroplane = ReadSpot(mission["spawn"]["at"]);
  const Vec3 door(-1, 0, -0.5f);
  Object& root = script.Owner();
  for (const Table& id : mission["passengers"].Rows()) {
    const auto behind = static_cast<float>(script.Passengers.size());
    // In the aeroplane's frame, the first three wait at (-8, 0, -2), (-9.3, 0, -0.8) and (-10.6,
    // 0, 0.4).
    const Vec3 waiting(-8 - 1.3f * behind, 0, -2 + 1.2f * behind);
    auto& walker =
        root.AddChild("Passenger", aeroplane.Point(waiting), aeroplane.Rotation).Add<ManBrain>();
    walker.myAnim = MakeCharacterFigure(walker.Owner().AddChild("Model"),
                                        id.Int(0, CharacterRows().size() - 1));
    script.Passengers.push_back({walker, AddWalk(root, aeroplane, waiting, door),
                                 AddWalk(root, aeroplane, door - kRight * behind, waiting)});
  }
}

ComputerFlight AddComputerFlight(Object& parent, const Table& flight) {
  const auto id = static_cast<Config::AircraftEnum>(flight["aeroplane"].Int(1, 18));
  auto& aircraft = parent.AddChild("Computer's aircraft").Add<AircraftAI>();
  aircraft.MAXSPEED = flight["speed"].Float(1, 200);
  aircraft.MAXTURN = 20;
  aircraft.ACCTURN = aircraft.ACCROLL = 1;
  aircraft.TAKEOFFSPEED = flight.Or("pick_up", 0.15f);
  aircraft.LANDSPEED = 0.2f;
  // A speed of 50 gives 245. Both speeds must be set before this line.
  aircraft.LANDDISTANCE = 0.98f * aircraft.MAXSPEED / aircraft.LANDSPEED;  // just what it needs

  // Its origin is at its wheels, so that the nodes can lie on a runway.
  const AeroplaneModel model =
      AddAeroplaneModel(aircraft.Owner().AddChild("Model", -kUp * DesignOf(id).Gear.Ground), id);
  aircraft.AnimGear = model.Gear;
  for (const Ref<Object>& propeller : model.Blades) {
    auto& spin = propeller->Add<RotationModel>();
    spin.direction = kForward;
    spin.speed = 1300;
  }
  auto& engine = aircraft.Owner().Add<AudioSource>();
  engine.Clip = DesignOf(id).Sounds.Running;
  engine.Loop = true;
  engine.SpatialBlend = 1;
  engine.MinDistance = 30;
  aircraft.audioEngine = engine;

  const float turn_radius = aircraft.MAXSPEED / Radians(aircraft.MAXTURN);
  // The default reach grows with the speed: 50 m/s at 20 degrees a second turns in a radius of
  // about 143 m, which gives about 115 m.
  CheckPoint& path = AddPath(parent, flight["path"], 0.8f * turn_radius);
  // Has to follow AddPath, as the first node gives the starting pose.
  aircraft.Owner().SetPose(path.Owner().WorldPose());
  return {aircraft, path};
}

}  // namespace vandrel
