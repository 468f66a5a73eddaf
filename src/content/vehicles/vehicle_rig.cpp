/*
 * Fits a vehicle with what surrounds its model: a rigid body, triggers for boarding, marks on the
 * ground, lights and crash effects. Each function adds objects below the vehicle and stores
 * references to them in the gameplay components that use them. The boarding zone must be added
 * before any boarding point is fitted, because the point's triggers go into the holder that the
 * zone creates.
 */
#include "content/vehicles/vehicle_rig.h"

#include "content/kit/painter.h"
#include "content/vehicles/vehicle_effects.h"
#include "core/layers.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/effects/lights_manager.h"
#include "vehicles/effects/water_splash.h"
#include "vehicles/ombre.h"

namespace vandrel {
namespace {

constexpr float kDoorRadius = 0.9f;

/// Lays a picture over a stretch of x and z round `mark`.
void AddGroundMark(Object& mark, SharedTexture picture, Rect area, float opacity) {
  // The rectangle's y stands for z here: the sheet lies flat at the mark's own height, in its
  // local space.
  const auto [low, high] = area;
  MeshBuilder sheet;
  sheet.Polygon({{low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}});
  mark.Add<MeshRenderer>(Share(sheet.Build()), MakeMaterial({.Tint = kWhite.WithAlpha(opacity),
                                                             .Pattern = std::move(picture),
                                                             .Blending = Blend::Alpha,
                                                             .DecalLevel = 3}));
}

const SharedTexture& Scorch() {
  static const SharedTexture picture = MakeTexture(
      Painter(64, 64).Puff({32, 32}, 31, kBlack, 0.9f).Puff({32, 32}, 20, kBlack, 0.5f, 2).Finish(),
      TextureWrap::Clamp);
  return picture;
}

// A corner's trigger is 0.9 m clear of the stretch, so that a walk between two passes it by.
void AddBoardingCorners(InteractiveObject& point, Object& holder, const BoardingLayout& layout) {
  constexpr float kClear = 0.9f;
  const Rect& area = *layout.Around;
  // The triggers have a radius of 0.7, so each ends 0.2 m short of the lines along the sides of
  // the stretch. For a stretch from x = -1 to 1 the corners stand at -1.9 and 1.9.
  const float left = area.Min.x - kClear, right = area.Max.x + kClear;
  const float ahead = area.Max.y + kClear, behind = area.Min.y - kClear, low = layout.Door.y;
  const auto corner = [&](const char* name, float x, float z) -> Collider& {
    Collider& trigger = AddBoardingTrigger(holder, name, {x, low, z}, 0.7f);
    trigger.Owner().Add<InterractiveCheck>();
    return trigger;
  };
  point.checkColliderFL = corner("CornerFL", left, ahead);
  point.checkColliderFR = corner("CornerFR", right, ahead);
  point.checkColliderBL = corner("CornerBL", left, behind);
  point.checkColliderBR = corner("CornerBR", right, behind);
  const auto chain = [](const Ref<Collider>& from, const Ref<Collider>& to) {
    // Each corner names the next place on the way round. The door has no InterractiveCheck of its
    // own and ends the route, so it may only be passed as `to`.
    from->Owner().Need<InterractiveCheck>().nextCheck = to;
  };
  // The right side leads across to the left, and the left to the door. Coming from behind on the
  // right, the route is BR, BL, door, or BR, BL, FL, door when it has to go round the nose. The
  // corners must be stored before this, since the links are read from them.
  chain(point.checkColliderFR, point.checkColliderFL);
  chain(point.checkColliderBR, point.checkColliderBL);
  chain(point.checkColliderFL, point.interactionStartCollider);
  chain(point.checkColliderBL,
        layout.RoundTheNose ? point.checkColliderFL : point.interactionStartCollider);
}

}  // namespace

Object& AddVehicleBody(Object& root, float kilograms, Vec3 size) {
  Object& body = root.AddChild("Body");
  body.SetLayer(PlayerVehicleLayer);
  auto& rigid = body.Add<RigidBody>();
  rigid.SetMass(kilograms);
  const Vec3 squares = size * size;
  // The inertia of a solid box: about each axis, a twelfth of the mass times the squares of the
  // other two sides. Taking the vector from the sum leaves just those two. For 1200 kg and 2 by 2
  // by 6 m the squares are 4, 4 and 36, which gives 4000, 4000 and 800.
  rigid.SetInertia((squares.x + squares.y + squares.z - squares) * (kilograms / 12));
  return body;
}

// `position` is local to `holder`, and the sphere is centred on it. Being a trigger, it reports
// contact without blocking anyone.
Collider& AddBoardingTrigger(Object& holder, std::string name, Vec3 position, float radius) {
  Object& object = holder.AddChild(std::move(name), position);
  object.SetTag(kBoardingTag);
  auto& trigger = object.Add<SphereCollider>();
  trigger.Radius = radius;
  trigger.SetTrigger(true);
  return trigger;
}

Object& AddBoardingZone(VehiclePhysics& vehicle, const BoardingLayout& layout) {
  Object& holder = vehicle.Owner().AddChild("Boarding");
  holder.SetLayer(DefaultLayer);  // on the vehicle's layer a walking character would pass unseen
  // FitBoardingPoint fetches the holder from this field.
  vehicle.goCharacterInterractiveCar = holder;

  // Afloat, it covers the whole zone and 5 m more, for instance 13 m for a reach of 8. On land it
  // is 1.5 m round the door, a little wider than the door's own trigger of 0.9 m.
  Collider& no_walk = layout.Afloat
                          ? AddBoardingTrigger(holder, "NoWalk", layout.Center, layout.Reach + 5)
                          : AddBoardingTrigger(holder, "NoWalk", layout.Door, kDoorRadius + 0.6f);
  no_walk.Owner().Add<InterractiveStart>();
  return AddBoardingTrigger(holder, "Zone", layout.Center, layout.Reach).Owner();
}

void FitBoardingPoint(InteractiveObject& point, VehiclePhysics& vehicle,
                      const BoardingLayout& layout, Object& seat) {
  Object& holder = *vehicle.goCharacterInterractiveCar;
  // Must be set before the corners are added, because their chain ends at this collider.
  point.interactionStartCollider = AddBoardingTrigger(holder, "Door", layout.Door, kDoorRadius);
  point.animatorTriggerStart = "GetInSeat";
  point.animatorTriggerInterrupt = "GetOutSeat";
  point.thisVehicle = vehicle;
  point.FinalSitPos = seat;
  point.FinalOutPos = holder.AddChild("Exit", layout.Door + kUp * 0.05f);
  if (layout.Around) AddBoardingCorners(point, holder, layout);
}

void AddGroundProbe(Object& body, const VehicleModel& model, float size, float downwash) {
  Object& marks = body.AddChild("Marks");
  marks.SetLayer(DefaultLayer);
  auto& probe = body.Add<Ombre>();
  probe.OmbreOrigin = marks;
  probe.OmbrePosition = marks.AddChild("Shadow");
  probe.CrashPosition = marks.AddChild("Scorch");
  probe.WaterPosition = marks.AddChild("Spray");
  // The dust hangs below the shadow and the spray sits on the water mark itself, so each is
  // carried along with its mark. Both are added without graphics too.
  probe.OmbrePosition->AddChild("Dust").Add<ParticleSystem>(DownwashDust(size, 0.5f * downwash));
  probe.WaterPosition->Add<ParticleSystem>(DownwashSpray(size, 0.6f * downwash));
  // Leaves before the silhouette is asked for, as that would sculpt the whole model.
  if (!Graphics::Get().Draws()) return;

  // The area comes from the model's own x and z, so the shadow has the vehicle's true size without
  // any scaling. The scorch is a square instead, 14 m wide for a size of 10.
  AddGroundMark(*probe.OmbrePosition, model.FromAbove().Picture, model.FromAbove().Area, 0.3f);
  AddGroundMark(*probe.CrashPosition, Scorch(), {Vec2(-0.7f * size), Vec2(0.7f * size)}, 0.9f);
}

void AddLights(FlyingVehicle& vehicle, Object& frame, const LightsLayout& layout) {
  Object& holder = frame.AddChild("Lights");
  const auto add_flare = [&](Vec3 position, Color tint, float share) -> LensFlare& {
    auto& flare = holder.AddChild("Lamp", position).Add<LensFlare>();
    flare.Tint = tint;
    // Grows gently with the vehicle: a size of 12 gives a radius of 0.6 m, and 0.96 m for a strobe
    // with its share of 1.6.
    flare.Radius = share * (0.3f + 0.025f * layout.Size);
    return flare;
  };

  auto& lights = holder.Add<LightsManager>();
  vehicle.thisLights = lights;
  lights.flareRight = add_flare(layout.RightTip, Color::Hex(0x30ff70), 1);
  // Only the right tip is given; the left one is its mirror image in x.
  lights.flareLeft = add_flare(layout.RightTip * Vec3(-1, 1, 1), Color::Hex(0xff3028), 1);
  for (const Vec3 position : layout.Strobes) {
    lights.flareCollision.emplace_back(add_flare(position, kWhite, 1.6f));
  }
  for (const Vec3 position : layout.Landing) {
    LensFlare& flare = add_flare(position, Color::Hex(0xfff2d0), 1.5f);
    // The beam is added to the lamp's own object, so this tilt of nine degrees turns the spotlight
    // as well.
    flare.Owner().SetLocalEuler({9, 0, 0});
    auto& beam = flare.Owner().Add<Light>();
    beam.Kind = LightKind::Spot;
    beam.Tint = flare.Tint;
    beam.Intensity = 2.5f;
    beam.Range = 160;
    // Lamp and beam are appended together, so the same index in both lists means the same landing
    // light.
    lights.flareLanding.emplace_back(flare);
    lights.lightLanding.emplace_back(beam);
  }
}

ExplodeAll& AddCrashEffects(FlyingVehicle& vehicle, float size) {
  Object& holder = vehicle.Owner().AddChild("Crash");
  auto& crash = holder.Add<ExplodeAll>();
  // All three effects are created switched off, so nothing plays until one of these objects is
  // switched on. The splash carries its WaterSplash on the effect's object itself, while
  // ExplodeAll sits on the holder above the two explosions.
  crash.BigExplosionEffect = AddBigExplosion(holder, size);
  crash.LittleExplosionEffect = AddLittleExplosion(holder, size);
  vehicle.ExplodeAircraft = crash;
  vehicle.WatterSplash = AddSplash(holder, size).Add<WaterSplash>();
  return crash;
}

}  // namespace vandrel
