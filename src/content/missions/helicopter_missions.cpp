#include "content/kit/theme.h"
#include "content/missions/fires.h"
#include "content/missions/mission_effects.h"
#include "content/missions/props.h"
#include "content/missions/slung_tools.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "content/screens/cues.h"
#include "content/vehicles/cars/car.h"
#include "missions/actors/aimant.h"
#include "missions/actors/bucket.h"
#include "missions/actors/bucket_aircraft.h"
#include "missions/actors/canadair_fire.h"
#include "missions/blocks/checklist.h"
#include "missions/blocks/zones.h"
#include "missions/scripts/canadair_aircraft.h"
#include "missions/scripts/canadair_main.h"
#include "missions/scripts/docker_accident.h"
#include "missions/scripts/docker_main.h"
#include "missions/scripts/emergency_copter.h"
#include "missions/scripts/tutorial_heli.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

/// The end zone on a helipad, with its blinking ring.
template <class Script>
Script& AddHelicopterScript(Object& root, const Table& mission) {
  auto& script = AddScript<Script>(root, mission);
  if (!script.DestinationPos) mission.Refuse("an entry \"finish\"");
  const auto size = mission["finish"]["size"].As<Vec2>();
  script.myHelipadWarn = AddPadMarker(*script.DestinationPos, std::min(size.x, size.y) / 2 - 1);
  if (mission.Or("checklist", false)) script.myCheckList = root.Add<ChecklistInstructionHeli>();
  return script;
}

/// A pin over a spot, which the script shows when it is the place to go.
Object& AddMarker(Object& root, const char* name, Vec3 at, Color color) {
  Object& marker = root.AddChild(name, at);
  AddPin(marker, color, 30);
  return marker;
}

/// The end zone's own pin, which the script shows once only the landing is left.
Object& HelipadMarker(const MissionScript& script) {
  return *script.DestinationPos->FindChild("Pin");
}

/// {"at": spot, "size": [width, height, length], "speed": m/s} for each. The camera looks down
/// more steeply inside.
template <class Script>
void AddSlowZones(Script& script, const Table& zones) {
  for (const Table& row : zones.Rows()) {
    const Pose at = ReadSpot(row["at"]);
    Object& zone = script.Owner().AddChild("Slow zone", at.Position, at.Rotation);
    auto& box = zone.Add<BoxCollider>();
    box.Size = row["size"].As<Vec3>();
    box.SetTrigger(true);
    auto& slow = zone.Add<SlowTrigger>();
    slow.SlowSpeed = row["speed"].Float(5, 150);
    slow.SlownInEvent.Subscribe(script, &Script::EventSlowIn);
    slow.SlowOutEvent.Subscribe(script, &Script::EventSlowOut);
  }
}

/// Rings, a bonus star and an end zone on a helipad, and maybe "checklist": true.
void BuildRotorSchool(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<TutorialHeli>(root, mission);
  if (!script.FirstCheck) mission.Refuse("an entry \"rings\"");
  if (!script.Star1Pos) mission.Refuse("an entry \"stars\"");
}

/// Rings that end where the engine dies, and the pad to glide down to as the "finish".
void BuildCliffRescue(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<EmergencyCopter>(root, mission);
  if (!script.FirstCheck) mission.Refuse("an entry \"rings\"");
  script.audioWarning = AddCue(root, AlarmSound(), 0.5f);
  script.audioWarning->Loop = true;
  script.audioDetach = AddCue(root, EngineSeizing(), 0.9f);
  script.SmokeEffect = root.AddChild("Smoke trail");
  script.SmokeEffect->Add<ParticleSystem>(TrailSmoke(2.5f));
}

/// "water": the spot of the lake to fill the bucket in; "fires": {"size": metres, "at": [two spots
/// or more]}; two bonus stars; maybe "alarm", the first instruction, and "slow" zones.
void BuildForestFire(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<CanadairMain>(root, mission);
  if (!script.Star2Pos) mission.Refuse("two bonus stars");
  if (mission.Has("alarm")) script.msg1 = mission["alarm"].As<std::string>();

  const std::vector<Table> spots = mission["fires"]["at"].Rows();
  if (spots.size() < 2) mission["fires"]["at"].Refuse("at least two fires");
  const float size = mission["fires"]["size"].Float(4, 40);
  Object& fires = root.AddChild("Fires");
  Vec3 middle = kZero;
  for (const Table& spot : spots) {
    CanadairFire& fire = AddFire(fires, ReadSpot(spot).Position, size);
    fire.SetOneMoreFireEvent.Subscribe(script, &CanadairMain::EventGetOneMoreFire);
    script.allChildren.push_back(fire);
    middle += fire.Owner().Position() / static_cast<float>(spots.size());
  }

  script.DestinationPos1 =
      AddMarker(root, "Water", ReadSpot(mission["water"]).Position, theme::kSky);
  script.DestinationPos2 = AddMarker(root, "Fire", middle, theme::kBrick);
  script.DestinationPos3 = HelipadMarker(script);
  script.myBucket = AddBucket(root);
  if (mission.Has("slow")) AddSlowZones(script, mission["slow"]);
}

/// The magnet, the loads' platform, and the markers over the loads and over the platform.
DockerEnd& AddMagnetAndPlatform(MagnetMission& script, const Table& mission, Vec3 loads) {
  Object& root = script.Owner();
  script.MyAimant = AddMagnet(root);
  script.MyAimant->GetAttachEvent.Subscribe(script, &MagnetMission::EventGetAttach);
  const Pose at = ReadSpot(mission["platform"]["at"]);
  DockerEnd& platform = AddPlatform(root, at, mission["platform"]["size"].Float(8, 60));
  platform.SetOneMoreTrashEvent.Subscribe(script, &MagnetMission::EventGetOneMoreTrash);
  script.DestinationPos1 = AddMarker(root, "Loads", loads, theme::kAmber);
  script.DestinationPos2 = AddMarker(root, "Platform", at.Position, theme::kSun);
  script.DestinationPos3 = HelipadMarker(script);
  if (mission.Has("slow")) AddSlowZones(script, mission["slow"]);
  return platform;
}

/// "containers": {"length": metres, "at": [spots]}; "platform": {"at": spot, "size": metres};
/// two bonus stars; maybe "slow" zones.
void BuildContainerLift(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<DockerMain>(root, mission);
  if (!script.Star2Pos) mission.Refuse("two bonus stars");
  const std::vector<Table> spots = mission["containers"]["at"].Rows();
  if (spots.empty()) mission["containers"]["at"].Refuse("at least one container");
  const float length = mission["containers"]["length"].Float(3, 14);
  int paint = 0;
  for (const Table& spot : spots) AddContainer(root, ReadSpot(spot), length, paint++);
  AddMagnetAndPlatform(script, mission, ReadSpot(spots.front()).Position);
  script.MyAimant->GetTwoInSameTimeEvent.Subscribe(script, &DockerMain::EventGetTwoInSameTime);
}

/// Follows the aeroplane a little below it, and meets the fire zone's triggers.
BucketAircraft& AddTank(Object& root) {
  Object& object = root.AddChild("Tank");
  object.Add<RigidBody>().SetKinematic(true);
  auto& reach = object.Add<SphereCollider>();
  reach.Radius = 3;
  reach.SetTrigger(true);
  auto& tank = object.Add<BucketAircraft>();
  tank.audioWaterfall = AddCue(object, PouringWater(), 0.7f);
  tank.audioWaterfall->Loop = true;
  tank.audioGetWaterIdle = AddCue(object, PouringWater(), 0.5f);
  tank.audioGetWaterIdle->Loop = true;
  tank.audioGetWaterIdle->Pitch = 0.7f;
  Object& fall = object.AddChild("Waterfall", {0, -0.5f, -1}, LookRotation(-kUp));
  tank.WaterFall = fall.Add<ParticleSystem>(FallingWater(6));
  Object& spray = object.AddChild("Spray", {0, -0.5f, -2}, LookRotation(kUp));
  tank.Spray = spray.Add<ParticleSystem>(ScoopSpray(3));
  return tank;
}

/// "fire": {"at": spot, "size": [across, high, along] of the zone, "group_size": metres,
/// "groups": [spots]}; "landing": a spot on the water; two bonus stars; maybe "slow" zones.
void BuildWaterBomber(Object& root, const Table& mission) {
  auto& script = AddScript<CanadairAircraft>(root, mission);
  if (!script.Star2Pos) mission.Refuse("two bonus stars");

  const Table& fire = mission["fire"];
  const Pose zone_at = ReadSpot(fire["at"]);
  Object& zone = root.AddChild("Fire zone", zone_at.Position, zone_at.Rotation);
  zone.SetTag("Fire");
  auto& box = zone.Add<BoxCollider>();
  box.Size = fire["size"].As<Vec3>();
  box.Center = {0, box.Size.y / 2 - 20, 0};
  box.SetTrigger(true);

  const std::vector<Table> spots = fire["groups"].Rows();
  if (spots.empty()) fire["groups"].Refuse("at least one fire group");
  Object& groups = root.AddChild("Fire groups");
  for (const Table& spot : spots) {
    AddFireGroup(groups, ReadSpot(spot).Position, fire["group_size"].Float(4, 40));
  }
  script.AllFireContainer = groups;
  script.DestinationPos1 = AddMarker(root, "Fire", zone_at.Position, theme::kBrick);
  script.DestinationPos2 =
      AddMarker(root, "Landing", ReadSpot(mission["landing"]).Position, theme::kSky);
  script.myBucket = AddTank(root);
  script.myBucket->myCanadairMission = script;
  if (mission.Has("slow")) AddSlowZones(script, mission["slow"]);
}

/// A crashed car, burning, that the magnet can carry.
CanMagnet& AddWreck(Object& root, const Table& wreck, Ref<ParticleSystem>& fire) {
  const Pose at = ReadSpot(wreck["at"]);
  Object& object = root.AddChild("Wreck", at.Position + kUp * 0.05f, at.Rotation);
  object.SetTag("Aimant");
  const auto id = static_cast<Config::CarEnum>(wreck["car"].Int(101, 109));
  Object& look = object.AddChild("Model", kUp * -DesignOf(id).Ground, FromEuler({4, 0, -7}));
  AddCarModel(look, id);

  auto& box = object.Add<BoxCollider>();
  box.Center = {0, 0.75f, 0};
  box.Size = {1.9f, 1.5f, 4.4f};
  object.Add<RigidBody>().SetMass(80);
  auto& reach = object.AddChild("Reach").Add<BoxCollider>();
  reach.Center = {0, 1.5f, 0};
  reach.Size = {5, 4, 7.5f};
  reach.SetTrigger(true);

  auto& can = object.Add<CanMagnet>();
  can.colorActive = Color::Hex(0xb6ff7a);
  can.meshColor = look.GetBelow<MeshRenderer>();
  object.Add<AudioSource>().Clip = MetalClank();

  Object& blaze = object.AddChild("Fire", kUp * 0.6f);
  fire = blaze.Add<ParticleSystem>(Flames(6));
  blaze.AddChild("Smoke", kUp * 3.0f).Add<ParticleSystem>(FireSmoke(7));
  blaze.AddChild("Embers").Add<ParticleSystem>(Embers(5));
  return can;
}

/// "wreck": {"at": spot, "car": id}; "platform" as above; "seconds" on the clock, of which
/// "three_stars" must be left; a bonus star; maybe "slow" zones.
void BuildSalvage(Object& root, const Table& mission) {
  auto& script = AddHelicopterScript<DockerAccident>(root, mission);
  if (!script.Star1Pos) mission.Refuse("a bonus star");
  script.TimeLeft = mission["seconds"].Float(10, 600);
  const CanMagnet& wreck = AddWreck(root, mission["wreck"], script.particleFire);
  AddMagnetAndPlatform(script, mission, wreck.Owner().Position());
}

}  // namespace

StageBuilders HelicopterStages() {
  return {
      {"TutorialHeli", BuildRotorSchool},     {"EmergencyCopter", BuildCliffRescue},
      {"CanadairMain", BuildForestFire},      {"DockerMain", BuildContainerLift},
      {"CanadairAircraft", BuildWaterBomber}, {"DockerAccident", BuildSalvage},
  };
}

}  // namespace vandrel
