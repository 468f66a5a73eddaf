/*
 * Adds the moving, blinking and steaming parts of the placed props, and then the halos of the
 * runways. Each fixture becomes two objects: a mount that holds its pose and scale in the world,
 * and a child inside it that is animated. One random sequence with a fixed seed runs through all
 * the props, so their order in the plan decides the variation each one gets. The props need their
 * final heights by then, as LayOutIsland leaves them.
 */
#include "content/island/fixtures.h"

#include "content/island/props.h"
#include "content/nature/weather_scene.h"
#include "core/manage_object.h"
#include "world/beacons.h"
#include "world/blinkers.h"
#include "world/rotators.h"
#include "world/weather_change.h"

namespace vandrel::landscaping {
namespace {

LensFlare& AddFlare(Object& object, Color tint, float radius) {
  auto& flare = object.Add<LensFlare>();
  flare.Tint = tint;
  flare.Radius = radius;
  return flare;
}

/// `object` is at rest in the fixture's pose, so that what it holds can turn in that space.
void Animate(Object& object, const Fixture& fixture, WeatherChange* weather, Random& random) {
  using Kind = Fixture::Kind;
  // What Amount means depends on the kind: a speed for rotors and scanners, a flare's radius for
  // strobes and pulses, and for a light bar the distance of each lamp from the middle.
  switch (fixture.Does) {
    case Kind::Rotor: {
      // A random starting angle and a speed up to a tenth off keep neighbouring rotors from
      // turning in step.
      object.SetLocalEuler({0, 0, random.Between(0, 360)});
      auto& rotor = object.Add<RotationWheel>();
      rotor.direction = kForward;
      rotor.speed = fixture.Amount * random.Between(0.9f, 1.1f);
      break;
    }
    case Kind::Wheel:
      object.Add<Muehlenrad>();
      break;
    case Kind::Scanner:
      object.Add<rotate>().axis = kUp * fixture.Amount;
      break;
    case Kind::Vane:
      object.Add<SinRotate>().DistX = 16;
      break;
    case Kind::Strobe:
      object.Add<LightClignotement>().myLens = AddFlare(object, fixture.Tint, fixture.Amount);
      break;
    case Kind::Pulse:
      AddFlare(object, fixture.Tint, fixture.Amount);
      object.Add<FlareLerp>().Hz = random.Between(1.6f, 2.4f);
      break;
    case Kind::LightBar: {
      auto& bar = object.Add<Gyrophare>();
      bar.MaxBright = 1.5f;
      bar.red = AddFlare(object.AddChild("Red", kRight * -fixture.Amount), Color::Hex(0xff3020), 1);
      bar.blue =
          AddFlare(object.AddChild("Blue", kRight * fixture.Amount), Color::Hex(0x3060ff), 1);
      break;
    }
    case Kind::Steam:
      if (weather) AddSteamPlume(object, *weather, fixture.Amount);
      break;
    case Kind::Pane:
    case Kind::Person:
      break;  // these come with the props
  }
}

/// A glow on each side of a threshold, by which a pilot finds the runway from far out.
void AddHalos(Object& parent, const Runway& runway) {
  Object& group =
      parent.AddChild("RunwayLight", runway.Threshold.Position, runway.Threshold.Rotation);
  group.Add<RunwayLight>();
  group.Add<DistanceRunway>();
  // The halos stand 2 metres outside the runway's edges: for a width of 30, at 17 metres to either
  // side of the centre line.
  for (const float side : {-1.0f, 1.0f}) {
    Object& halo = group.AddChild("Halo", {side * (runway.Width / 2 + 2), 0.8f, 0});
    auto& light = halo.Add<Light>();
    light.Kind = LightKind::Halo;
    light.Tint = Color::Hex(0x9dffb4);
    halo.Add<HaloOne>();
  }
}

}  // namespace

void AddFixtures(Object& parent, Object& details, const Plan& plan) {
  ModelShapes shapes;
  Random random(2);
  // Null when the scene has no weather yet, and then Animate leaves the steam out.
  auto* weather = parent.Root().GetBelow<WeatherChange>();
  for (const Prop& prop : plan.Props) {
    const Pose at = prop.Where.Raised(*prop.Height);
    for (const Fixture& fixture : prop.Shape->Fixtures) {
      if (fixture.IsTangible()) continue;
      // A fixture with a shape of its own stays under `parent` at any quality; one that is only a
      // glow or a plume goes under `details`. The prop's scale has to be applied to the offset
      // here, because the mount's own scale acts only on what is inside it.
      Object& mount = (fixture.Shape ? parent : details)
                          .AddChild(prop.Shape->Name, at.Point(fixture.At.Position * prop.Scale),
                                    at.Rotation * fixture.At.Rotation);
      mount.SetLayer(LayerOf(prop.Shape->Seen));
      mount.SetLocalScale(Vec3(prop.Scale));
      // The part starts unturned inside the mount, so a rotor's SetLocalEuler replaces only the
      // part's own rotation and not the fixture's pose.
      Object& part = mount.AddChild("Fixture");
      if (fixture.Shape) part.Add<MeshRenderer>(shapes.Of(*fixture.Shape));
      Animate(part, fixture, weather, random);
    }
  }
  for (const Runway& runway : plan.Names.Runways) {
    AddHalos(parent, runway);
    AddHalos(parent, runway.Reversed());
  }
}

}  // namespace vandrel::landscaping
