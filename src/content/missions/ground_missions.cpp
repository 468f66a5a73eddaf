// The stages of the missions on the water and on the road: the boat school, the skid pan, the
// grand prix and the regatta.

#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/missions/props.h"
#include "content/missions/spots.h"
#include "content/missions/stages.h"
#include "core/utils.h"
#include "missions/blocks/rings.h"
#include "missions/blocks/zones.h"
#include "missions/scripts/checkpoint_car.h"
#include "missions/scripts/tutorial_boat.h"
#include "platform/physics.h"
#include "platform/render.h"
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

}  // namespace

StageBuilders GroundStages() {
  return {
      {"TutorialBoat", BuildBoatSchool},
      {"CheckpointCar", BuildSkidPan},
  };
}

}  // namespace vandrel
