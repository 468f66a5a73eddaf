/*
 * Builds the stages of three missions in which a rocket pod has to destroy something: a hijacked
 * aeroplane, a gang's cars, or obstacles on a road. Each builder begins with AddDemolition, which
 * makes the mission script, its pad marker and the pod, then reads its own entries of the mission
 * table and puts its targets into the scene. Targets report back to the script through the events
 * subscribed here, and kDemolitionTag marks what a rocket may strike without missing. The cars and
 * obstacles are also listed in the pod's Targets; the aeroplane is not.
 */
#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/missions/actors.h"
#include "content/missions/props.h"
#include "content/missions/rocket_pod.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/cars/car.h"
#include "content/vehicles/vehicle_effects.h"
#include "missions/actors/aircraft_ai.h"
#include "missions/actors/demolition_heli_cars_one.h"
#include "missions/actors/demolition_heli_object_one.h"
#include "missions/actors/demolition_heli_one.h"
#include "missions/scripts/demolition_heli.h"
#include "missions/scripts/demolition_heli_cars.h"
#include "missions/scripts/demolition_heli_object.h"
#include "platform/car_controller.h"
#include "platform/render.h"
#include "vehicles/weapons/rocket.h"
#include "vehicles/weapons/weapon_system.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

/// Every one of these ends on a helipad inside the end zone, and fires the pod.
template <class Script>
Script& AddDemolition(Object& root, const Table& mission) {
  auto& script = AddScript<Script>(root, mission);
  // Checked before the next line, which dereferences DestinationPos.
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  script.myHelipadWarn = AddPadMarker(*script.DestinationPos, 9);
  script.myRockets = AddRocketPod(root);
  // Any class given as Script needs an EventRocketsMissed method, besides the members
  // DestinationPos, myHelipadWarn and myRockets.
  script.myRockets->SetEventRocketMissed.Subscribe(script, &Script::EventRocketsMissed);
  return script;
}

/// A rocket that strikes anything else has missed.
void MarkForDemolition(Object& target) {
  // The tag goes on the objects that own the colliders, which may lie anywhere below the target.
  // Only colliders that exist at the time of the call get it, so call this once the target is
  // fully built.
  for (Collider* collider : target.GetAllBelow<Collider>())
    collider->Owner().SetTag(kDemolitionTag);
}

std::vector<Ref<Object>> AddWaypoints(Object& root, const Table& path) {
  // The waypoints hang below the root rather than below a car, so they stay put while the cars
  // drive.
  Object& holder = root.AddChild("Waypoints");
  std::vector<Ref<Object>> waypoints;
  for (const Table& spot : path.Rows()) {
    const Pose at = ReadSpot(spot);
    waypoints.emplace_back(holder.AddChild("Waypoint", at.Position, at.Rotation));
  }
  if (waypoints.size() < 2) path.Refuse("at least two waypoints");
  return waypoints;
}

/// "seconds" on the clock; "gangsters": {"speed": km/h, "path": [spots of the waypoints], "cars":
/// [{"car": id, "at": spot}]}, the first of them the first on the map.
void BuildGangsters(Object& root, const Table& mission) {
  auto& script = AddDemolition<DemolitionHeliCars>(root, mission);
  script.myRockets->Seeking = {0.2f, 0.15f};  // cars swerve, so the rockets turn hard after them
  script.Timeleft = mission["seconds"].Float(10, 600);
  script.audioAlert = AddAlarm(root);

  const Table& gang = mission["gangsters"];
  // Read once, before the loop, so that all the cars follow the same waypoints.
  const std::vector<Ref<Object>> path = AddWaypoints(root, gang["path"]);
  const float speed = gang["speed"].Float(20, 200);
  for (const Table& row : gang["cars"].Rows()) {
    const auto id = static_cast<Config::CarEnum>(row["car"].Int(101, 109));
    Object& car = root.AddChild("Gangster car");
    WaypointDriver& driver = BuildRoadCar(car, id);
    const Pose at = ReadSpot(row["at"]);
    // What moves is the driver's own object, so the pose, target, aim point and pin go on it,
    // while `car` is kept as the carcass.
    Object& body = driver.Owner();
    // Ground is the height of the ground as seen from the car's origin. With a Ground of -0.5 the
    // origin is set 0.65 m above the spot, which leaves the car 0.15 m to drop.
    body.SetPose({at.Position + kUp * (0.15f - DesignOf(id).Ground), at.Rotation});
    driver.Waypoints = path;
    driver.CruiseSpeed = speed;
    // Keeps corners from being taken faster than the straights: at a cruise of 40, a corner speed
    // of 60 becomes 40, and one of 30 stays.
    driver.CornerSpeed = std::min(speed, driver.CornerSpeed);
    body.Need<CarController>().DriveEnabled = false;
    MarkForDemolition(body);

    auto& target = body.Add<DemolitionHeliCarsOne>();
    target.Aim = body.AddChild("Aim", kUp * (DesignOf(id).Ground + 0.8f));
    target.Carcass = car;
    target.Car = body.Need<CarController>();
    target.BigExplosion = BigBlast(4);
    target.SetEventDestroy.Subscribe(script, &DemolitionHeliCars::EventDestroyObject);
    AddPin(body, theme::kBrick, 3, kTargetPinReach);
    // Each row adds one entry to AllIA and one to Targets, in the order of the table.
    script.AllIA.emplace_back(driver);
    script.myRockets->Targets.emplace_back(target);
  }
  if (script.AllIA.empty()) gang["cars"].Refuse("at least one car");
}

/// A piece of an obstacle, resting on its foot, which stands still until it is blown away.
void AddPiece(Object& obstacle, Vec3 at, float yaw, const MeshBuilder& shape, Color paint,
              Vec3 size, float kilograms) {
  Object& piece = obstacle.AddChild("Piece", at, AngleAxis(yaw, kUp));
  piece.SetTag(kDemolitionTag);
  piece.Add<RigidBody>().SetMass(kilograms);
  auto& box = piece.Add<BoxCollider>();
  box.Size = size;
  // Lifts the box by half its height, so that its underside is at the piece's origin. `size` has
  // to match the drawn shape, as nothing derives one from the other.
  box.Center = kUp * (size.y / 2);
  piece.Add<MeshRenderer>(Share(shape.Build()), MakeMaterial({.Tint = paint, .Shine = 0.15f}));
}

/// Concrete barriers across the road, with crates and drums heaped against them.
DemolitionHeliObjectOne& AddObstacle(Object& root, const Pose& at, int variety) {
  Object& obstacle = root.AddChild("Obstacle", at.Position, at.Rotation);
  // The trigger below sits on this object, not on a piece, so the obstacle needs the tag as well.
  obstacle.SetTag(kDemolitionTag);
  // More than a rocket's step clear of every piece, so that a rocket always enters it before it can
  // strike one.
  auto& trigger = obstacle.Add<BoxCollider>();
  // Reaches 8.5 m to each side, 4.5 m along the road and, with its centre 2 m up, from 2 m below
  // the ground to 6 m above. The barriers end about 6 m out and the crates 2.4 m up, so widen this
  // if a piece is moved outwards.
  trigger.Size = {17, 8, 9};
  trigger.Center = kUp * 2.0f;
  trigger.SetTrigger(true);

  // Drawn once and kept for later obstacles. It is 3 m long, 0.8 m high and 0.6 m wide at the
  // foot, the same as the collider size given to AddPiece below.
  static const MeshBuilder barrier = [] {
    MeshBuilder shape;
    shape.Extrude(
        DrawnFrom::Side,
        {{-0.3f, 0}, {0.3f, 0}, {0.12f, 0.3f}, {0.1f, 0.8f}, {-0.1f, 0.8f}, {-0.12f, 0.3f}}, -1.5f,
        1.5f);
    return shape;
  }();
  const MeshBuilder crate = MeshBuilder().BevelledBox(kUp * 0.6f, Vec3(1.2f), 0.05f);
  const MeshBuilder drum = MeshBuilder().Cylinder(kZero, {0, 0.9f, 0}, 0.3f, 14);
  // Barriers 3 m long at 3 m spacing make a row of about 12 m. The yaw grows with x, from -13.5 to
  // 13.5 degrees, so the row bends slightly.
  for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
    AddPiece(obstacle, {x, 0, 0}, 3 * x, barrier, Color::Hex(0xc9c3b8), {3, 0.8f, 0.6f}, 900);
  }
  const Color wood = Color::Hex(0xa0703f), red = theme::kBrick, blue = Color::Hex(0x2f5f9e);
  // Variety runs from 0 to 2 and slides the crates one way and the drums the other. At 2 the lower
  // crate stands at x = -0.5 and the drums at 0.8 and 1.5, on the far side of the barriers.
  AddPiece(obstacle, {-2.5f + variety, 0, 1.2f}, 15, crate, wood, Vec3(1.2f), 80);
  // Starts at 1.2 m, the height of the crate beneath it.
  AddPiece(obstacle, {-2.3f + variety, 1.2f, 1.2f}, 40, crate, wood, Vec3(1.2f), 80);
  AddPiece(obstacle, {2.8f - variety, 0, -1.1f}, 0, drum, variety % 2 ? red : blue,
           {0.6f, 0.9f, 0.6f}, 60);
  AddPiece(obstacle, {3.5f - variety, 0, -1.3f}, 0, drum, red, {0.6f, 0.9f, 0.6f}, 60);

  auto& target = obstacle.Add<DemolitionHeliObjectOne>();
  target.Aim = obstacle.AddChild("Aim", kUp * 0.8f);
  target.TipsFleche = AddPin(obstacle, theme::kAmber, 5, kTargetPinReach);
  return target;
}

/// "obstacles": [spots], each facing along the road.
void BuildRoadClearing(Object& root, const Table& mission) {
  auto& script = AddDemolition<DemolitionHeliObject>(root, mission);
  script.myRockets->Seeking = {0.15f, 0.06f};
  int variety = 0;
  for (const Table& spot : mission["obstacles"].Rows()) {
    // The counter picks the arrangement, 0, 1, 2, 0 and so on, and also tells after the loop
    // whether there were any obstacles.
    DemolitionHeliObjectOne& obstacle = AddObstacle(root, ReadSpot(spot), variety++ % 3);
    obstacle.SetEventDestroy.Subscribe(script, &DemolitionHeliObject::EventDestroyObject);
    script.myRockets->Targets.emplace_back(obstacle);
  }
  if (variety == 0) mission["obstacles"].Refuse("at least one obstacle");
}

/// Smoke that trails behind, thicker and darker with each hit, and at the last a fire.
Object& AddDamage(Object& aircraft, Vec3 at, Color color, float size, bool burning) {
  Object& damage = aircraft.AddChild("Damage", at, LookRotation(-kForward));
  ParticleSettings smoke = ExhaustSmoke(color, size, 3);
  smoke.EmissionEnabled = smoke.PlayOnEnable = true;
  smoke.EmissionRate = 60.0f;
  damage.Add<ParticleSystem>(smoke);
  if (burning) {
    auto& glow = damage.Add<Light>();
    glow.Kind = LightKind::Halo;
    glow.Tint = theme::kAmber;
    glow.Range = size;
    ParticleSettings flames = ExhaustSmoke(Color::Hex(0xff8a1c, 0.9f), 0.6f * size, 0.5f);
    flames.EmissionEnabled = flames.PlayOnEnable = true;
    flames.EmissionRate = 40.0f;
    damage.AddChild("Flames").Add<ParticleSystem>(flames);
  }
  // Hidden until its hit comes. With PlayOnEnable set, activating this object is enough to start
  // the smoke, and the flames below it too.
  damage.SetActive(false);
  return damage;
}

/// "seconds" on the clock; "aim_pitch", the share of the helicopter's pitch that the rockets take;
/// "hijacked": a computer's flight (content/missions/actors.h) with "hits", the rockets it takes.
void BuildHijack(Object& root, const Table& mission) {
  auto& script = AddDemolition<DemolitionHeli>(root, mission);
  script.Timeleft = mission["seconds"].Float(10, 600);
  script.audioAlert = AddAlarm(root);
  script.myRockets->CareInclinaison = mission["aim_pitch"].Float(0, 1);

  const Table& row = mission["hijacked"];
  const ComputerFlight flight = AddComputerFlight(root, row);
  script.myAi1 = flight.Aircraft;
  script.AircraftAICheck1 = flight.Path;

  Object& aircraft = flight.Aircraft.Owner();
  const AeroplaneDesign& design =
      DesignOf(static_cast<Config::AircraftEnum>(row["aeroplane"].As<int>()));
  // With a Ground of -1.2 this is 1.2, the height above the origin at which the boxes, the aim
  // point and the damage are placed.
  const float middle = -design.Gear.Ground;  // its origin is at its wheels
  const float length = design.NoseZ() - design.TailZ();
  auto& body = aircraft.Add<RigidBody>();
  body.SetMass(1500);
  // Kinematic, so that gravity and blasts do not push it off its computed path.
  body.SetKinematic(true);
  // Two plain boxes stand for the whole airframe, both centred between nose and tail: a nose at 4
  // and a tail at -5 give a length of 9 about z = -0.5. The first pair is spelt out because it
  // gives the list its element type.
  for (const auto& [name, size] :
       {std::pair{"Wings", Vec3(design.Span(), 1.6f, 2.5f)}, {"Fuselage", Vec3(1.8f, 2, length)}}) {
    Object& part = aircraft.AddChild(name, {0, middle, (design.NoseZ() + design.TailZ()) / 2});
    part.SetTag(kDemolitionTag);
    part.Add<BoxCollider>().Size = size;
  }

  auto& target = aircraft.Add<DemolitionHeliOne>();
  target.Aim = aircraft.AddChild("Aim", kUp * middle);
  // Held as a float so that the division below keeps its fraction. Three hits give shares of 1/3,
  // 2/3 and 1, and smoke sizes of 3.5, 4.5 and 5.5.
  const float hits = row["hits"].Int(1, 6);
  for (int i = 0; i < hits; ++i) {
    const float share = (i + 1) / hits;
    const Vec3 at{(i % 2 ? 1 : -1) * design.Span() / 5, middle, 0};
    // One entry for each hit, in order and on alternate sides; only the last burns.
    target.AllImpact.emplace_back(
        AddDamage(aircraft, at, Lerp(Color::Hex(0xb8b4ae, 0.8f), Color::Hex(0x201c1a, 0.9f), share),
                  2.5f + 3 * share, i + 1 == hits));
  }
  target.BigExplosion = BigBlast(7);
  target.SetEventImpact.Subscribe(script, &DemolitionHeli::EventImpactObject);
  target.SetEventDestroy.Subscribe(script, &DemolitionHeli::EventDestroyObject);
  AddPin(aircraft, theme::kBrick, 3 + middle, kTargetPinReach);
}

}  // namespace

// Each key is the name of the script class that its builder creates.
StageBuilders DemolitionStages() {
  return {
      {"DemolitionHeli", BuildHijack},
      {"DemolitionHeliCars", BuildGangsters},
      {"DemolitionHeliObject", BuildRoadClearing},
  };
}

}  // namespace vandrel
