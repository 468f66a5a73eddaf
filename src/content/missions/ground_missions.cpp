// The stages of the missions on the water and on the road: the boat school, the skid pan, the
// grand prix and the regatta.

#include "content/island/island.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/missions/props.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "content/vehicles/boats/boat.h"
#include "content/vehicles/cars/car.h"
#include "core/layers.h"
#include "core/utils.h"
#include "missions/actors/boat_ai.h"
#include "missions/blocks/rings.h"
#include "missions/blocks/zones.h"
#include "missions/scripts/checkpoint_car.h"
#include "missions/scripts/race_boat.h"
#include "missions/scripts/race_main.h"
#include "missions/scripts/tutorial_boat.h"
#include "platform/car_controller.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "vehicles/boat/boat_physics.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

void RequireRings(const MissionScript& script, const Table& mission) {
  if (!script.FirstCheck) mission.Refuse("an entry \"rings\"");
}

/// A square of paint on the ground, or on the water, that blinks once it is told to.
Clignote& AddFinishMark(Object& parent, const Pose& at, Vec2 size, Color warning) {
  Object& mark = parent.AddChild("Finish mark", at.Position + kUp * 0.12f, at.Rotation);
  auto& paint =
      mark.Add<MeshRenderer>(Share(MeshBuilder().Box(kZero, {size.x, 0.05f, size.y}).Build()),
                             MakeMaterial({.Lit = false, .DecalLevel = 3}));
  paint.CastsShadow = false;
  auto& blink = mark.Add<Clignote>();
  blink.isWarning = false;
  blink.colorWarn = warning;
  blink.Hz = 0.35f;
  return blink;
}

/// A traffic cone: light enough to be sent flying, and it tells when the car hits it.
void AddCone(CheckpointCar& script, Vec3 at) {
  constexpr float kTall = 0.75f, kFoot = 0.46f;
  static const SharedMesh shape = Share(MeshBuilder()
                                            .Paint(Color::Hex(0x2b2b2e))
                                            .Box({0, 0.02f, 0}, {kFoot, 0.04f, kFoot})
                                            .Paint(theme::kAmber)
                                            .Cone({0, 0.04f, 0}, {0, 0.36f, 0}, 0.17f, 0.1f)
                                            .Paint(kWhite)
                                            .Cone({0, 0.36f, 0}, {0, 0.5f, 0}, 0.1f, 0.075f)
                                            .Paint(theme::kAmber)
                                            .Cone({0, 0.5f, 0}, {0, kTall, 0}, 0.075f, 0.015f)
                                            .Build());
  Object& cone = script.Owner().AddChild("Cone", at);
  cone.Add<MeshRenderer>(shape, nullptr);
  auto& body = cone.Add<RigidBody>();
  body.SetMass(3);
  body.Drag = 0.2f;
  body.AngularDrag = 0.5f;
  auto& hull = cone.Add<HullCollider>();
  for (const float x : {-kFoot / 2, kFoot / 2}) {
    for (const float z : {-kFoot / 2, kFoot / 2}) hull.Points.push_back({x, 0, z});
  }
  hull.Points.push_back({0, kTall, 0});
  cone.Add<CheckTouched>().TouchedConeEvent.Subscribe(script, &CheckpointCar::EventTouchCone);
}

/// {"on": spot, "beside_rings": metres from a ring's middle, "rows": [{"from": spot, "to": spot,
/// "count": n}]}. They all stand at the height of "on".
void AddCones(CheckpointCar& script, const Table& cones) {
  const float floor = ReadSpot(cones["on"]).Position.y + 0.05f;  // they settle onto it
  const auto on_floor = [floor](Vec3 point) { return Vec3(point.x, floor, point.z); };
  const float beside = cones.Or("beside_rings", 0.0f);
  for (Ref<CheckOne> ring = script.FirstCheck; ring && beside > 0; ring = ring->nextCheck) {
    const Object& gate = ring->Owner();
    for (const float side : {-1.0f, 1.0f}) {
      AddCone(script, on_floor(gate.Position() + gate.Right() * (side * beside)));
    }
  }
  if (!cones.Has("rows")) return;
  for (const Table& row : cones["rows"].Rows()) {
    const Vec3 from = ReadSpot(row["from"]).Position, to = ReadSpot(row["to"]).Position;
    const int count = row["count"].Int(2, 100);
    for (int i = 0; i < count; ++i) {
      AddCone(script, on_floor(from + (to - from) * (static_cast<float>(i) / (count - 1))));
    }
  }
}

void BuildBoatSchool(Object& root, const Table& mission) {
  auto& script = AddScript<TutorialBoat>(root, mission);
  RequireRings(script, mission);
  script.TimeLeft = mission["seconds"].Float(5, 600);
}

void BuildSkidPan(Object& root, const Table& mission) {
  auto& script = AddScript<CheckpointCar>(root, mission);
  RequireRings(script, mission);
  script.TimeLeft = mission["seconds"].Float(5, 600);
  if (mission.Has("goal")) script.msgGoal = mission["goal"].As<std::string>();
  AddCones(script, mission["cones"]);

  Ref<CheckOne> last = script.FirstCheck;
  while (last->nextCheck) last = last->nextCheck;
  const Object& gate = last->Owner();
  const Vec3 below{gate.Position().x, ReadSpot(mission["cones"]["on"]).Position.y,
                   gate.Position().z};
  script.myHelipadWarn = AddFinishMark(
      root, {below, LookRotation(Utils::ProjectXZ(gate.Forward()))}, {9, 3}, theme::kCoral);
}

/// A lap of a closed road or route, from its first point round to it again: a pose every `step`
/// metres, facing along the way, with the last on the first point, which is the finish line.
std::vector<Pose> Lap(const Table& course) {
  std::vector<Vec3> loop = course.Has("road")
                               ? Island().RoadNamed(course["road"].As<std::string>()).Line
                               : Island().RouteNamed(course["route"].As<std::string>()).Points;
  if (loop.size() < 3) course.Refuse("a road or a route that goes round");
  loop.push_back(loop.front());
  const float step = course["step"].Float(5, 500);

  std::vector<Pose> lap;
  float next = step;
  float along = 0;
  for (size_t i = 0; i + 1 < loop.size(); ++i) {
    const Vec3 from = loop[i], to = loop[i + 1];
    const float length = Distance(from, to);
    const Quat facing = LookRotation(Utils::ProjectXZ(to - from));
    for (; next <= along + length; next += step) {
      const bool at_finish = i + 2 == loop.size() && along + length - next < step / 2;
      if (at_finish) break;  // the finish line takes the last one
      lap.push_back({from + (to - from) * ((next - along) / length), facing});
    }
    along += length;
  }
  lap.push_back({loop.back(), LookRotation(Utils::ProjectXZ(loop[1] - loop[0]))});
  return lap;
}

/// The waypoints of a lap, `lane` metres right of the line, below a container of their own.
Object& AddWaypoints(Object& root, const std::vector<Pose>& lap, float lane) {
  Object& container = root.AddChild("Waypoints");
  for (const Pose& at : lap) container.AddChild("Waypoint", at.Point({lane, 0, 0}), at.Rotation);
  return container;
}

/// The layer for all that it holds, its tag for its colliders.
void Mark(Object& object, int layer, const std::string& tag) {
  object.SetLayer(layer);
  if (object.Get<Collider>()) object.SetTag(tag);
  for (Object* child : object.Children()) Mark(*child, layer, tag);
}

/// A line across the course at its finish, which blinks for the final stretch.
Clignote& AddFinishLine(Object& root, const Pose& finish, float width) {
  Pose at = finish;
  at.Position += kUp * 0.02f;
  return AddFinishMark(root, at, {width, 1.6f}, theme::kAmber);
}

template <class Race>
Race& AddRace(Object& root, const Table& mission, const std::vector<Pose>& lap) {
  auto& race = AddScript<Race>(root, mission);
  race.TotalLap = mission["laps"].Int(1, 10);
  race.WaypointContainer = AddWaypoints(root, lap, 0);
  race.CountdownUI = CountdownOverlay();
  race.myHelipadWarn = AddFinishLine(root, lap.back(), mission["course"]["width"].Float(1, 100));
  return race;
}

void BuildGrandPrix(Object& root, const Table& mission) {
  const std::vector<Pose> lap = Lap(mission["course"]);
  auto& race = AddRace<RaceMain>(root, mission, lap);
  for (const Table& row : mission["rivals"].Rows()) {
    const auto id = static_cast<Config::CarEnum>(row["car"].Int(101, 109));
    const Pose grid = ReadSpot(row["at"]);
    Object& car =
        root.AddChild("Rival", grid.Position + kUp * (0.05f - DesignOf(id).Ground), grid.Rotation);
    WaypointDriver& driver = BuildRoadCar(car, id);
    Mark(car, DefaultLayer, "Vehicule");  // no ring, cone or zone takes it for the player
    driver.Waypoints = WaypointsUnder(AddWaypoints(root, lap, row.Or("lane", 0.0f)));
    driver.LapsTotal = race.TotalLap;
    driver.CruiseSpeed = row["cruise"].Float(20, 300);
    driver.CornerSpeed = row["corner"].Float(10, 300);
    race.AllIA.emplace_back(driver);
  }
  if (race.AllIA.empty()) mission["rivals"].Refuse("at least one rival");
}

void BuildRegatta(Object& root, const Table& mission) {
  const std::vector<Pose> lap = Lap(mission["course"]);
  auto& race = AddRace<RaceBoat>(root, mission, lap);
  const Pose start = ReadSpot(mission["start"]);
  race.StartPos = root.AddChild("Start", start.Position, start.Rotation);
  AddRings(race, mission["gates"], start.Position);
  for (const Table& row : mission["rivals"].Rows()) {
    const auto id = static_cast<Config::BoatEnum>(row["boat"].Int(301, 310));
    const Pose at = ReadSpot(row["at"]);
    Object& boat = root.AddChild("Rival", at.Position, at.Rotation);
    BoatPhysics& physics = BuildRacingBoat(boat, id);
    Mark(boat, DefaultLayer, "Vehicule");
    auto& pilot = physics.Owner().Add<BoatAI>();
    pilot.waypointsContainer = AddWaypoints(root, lap, row.Or("lane", 0.0f));
    pilot.TotalLap = race.TotalLap;
    pilot.DistanceToCheck = row.Or("reach", pilot.DistanceToCheck);
    race.AllIA.emplace_back(pilot);
  }
  if (race.AllIA.empty()) mission["rivals"].Refuse("at least one rival");
}

}  // namespace

StageBuilders GroundStages() {
  return {
      {"TutorialBoat", BuildBoatSchool},
      {"CheckpointCar", BuildSkidPan},
      {"RaceMain", BuildGrandPrix},
      {"RaceBoat", BuildRegatta},
  };
}

}  // namespace vandrel
