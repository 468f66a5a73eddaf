/*
 * Builds the ambient cars that the traffic spawner puts on the road. The table of designs is read
 * once into a fleet that lasts as long as the program, with one kind for each pairing of a design
 * and a livery. Each kind yields a template that refers back to it, and running that template
 * fills a root with physics, navigation, sound and two models, one near and one far. The meshes
 * can be prepared beforehand on several threads.
 */
#include "content/traffic/traffic_car.h"

#include <deque>

#include "content/traffic/traffic_design.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_sounds.h"
#include "platform/threads/in_parallel.h"
#include "world/ts_simple_car.h"
#include "world/wheel_follower.h"

namespace vandrel {
namespace {

constexpr float kSuspension = 0.25f;    ///< metres of wheel travel
constexpr float kBodyClearance = 0.1f;  ///< metres between the collider and the bottom of the body

// Holds its design and engine sounds by reference, and its models' sculpting functions refer to
// the design too, so both must outlive it and stay at one address.
struct TrafficCarKind {
  TrafficCarKind(const TrafficCarDesign& design, Color livery, const EngineSounds& engine)
      : Design(design),
        Livery(livery),
        Detailed(DetailedTrafficModel(design, livery)),
        Imposter(ImposterTrafficModel(design, livery)),
        Engine(engine) {}

  const TrafficCarDesign& Design;
  Color Livery;
  VehicleModel Detailed, Imposter;
  const EngineSounds& Engine;
};

struct TrafficFleet {
  std::vector<TrafficCarDesign> Designs;
  std::vector<EngineSounds> Engines;  ///< one for each design, whatever its livery
  // A deque, since adding to its end leaves earlier kinds where they are, and templates keep
  // references to them.
  std::deque<TrafficCarKind> Kinds;
};

// Designs and engines are complete before the first kind is made, because a vector that grew later
// would move what the kinds refer to. With two liveries for A and one for B, the kinds run A1, B1,
// A2, and the pass that finds no livery at all ends the loop.
const TrafficFleet& TheFleet() {
  static const TrafficFleet fleet = [] {
    TrafficFleet made{ReadTrafficCars(Table::Load("vehicles/traffic.json")), {}, {}};
    for (const TrafficCarDesign& design : made.Designs)
      made.Engines.push_back(MakeEngineSounds(EngineKind::Piston, design.EngineHertz));
    // The first livery of each kind, then the second of each, and so on.
    for (size_t livery = 0;; ++livery) {
      bool any = false;
      for (size_t i = 0; i < made.Designs.size(); ++i) {
        const TrafficCarDesign& design = made.Designs[i];
        if (livery >= design.Liveries.size()) continue;
        any = true;
        made.Kinds.emplace_back(design, design.Liveries[livery], made.Engines[i]);
      }
      if (!any) break;
    }
    return made;
  }();
  return fleet;
}

// Needs the detailed model in `real` already, as it finds the wheels by part name. They come two
// to an axle from the front, so the first two steer and the rest, four on a three-axled lorry,
// count as back wheels.
void AddWheels(Object& real, TSSimpleCar& car, const TrafficCarDesign& design) {
  const std::vector<Ref<Object>> models = PartsNamed(real, "Wheel");
  for (size_t i = 0; i < models.size(); ++i) {
    const Vec3 hub = models[i]->Parent()->LocalPosition();
    Object& holder = real.AddChild("WheelCollider", hub + kUp * (kSuspension / 2));
    auto& wheel = holder.Add<WheelCollider>();
    wheel.Radius = design.Wheels.Radius;
    wheel.SuspensionDistance = kSuspension;
    wheel.SpringFrequency = 1.6f;
    holder.Add<WheelFollower>().Model = models[i];
    (i < 2 ? car.FrontWheels : car.BackWheels).emplace_back(wheel);
  }
}

void AddCrashSmoke(Object& root, TSSimpleCar& car, const Bounds& extent) {
  Object& smoke = root.AddChild("CrashSmoke", {0, extent.Max.y * 0.7f, extent.Max.z - 1},
                                FromEuler({-90, 0, 0}));
  ParticleSettings settings = ExhaustSmoke(Color::Hex(0x3a3836, 0.75f), 0.9f, 3.5f);
  settings.StartSpeed = {0.8f, 1.8f};
  settings.EmissionRate = 14;
  car.crashedSmokes = smoke.Add<ParticleSystem>(settings);
  auto& sound = smoke.Add<AudioSource>();
  sound.Clip = VehicleSounds().Crunch;
  sound.SpatialBlend = 1;
  sound.MinDistance = 8;
}

void AddEngineSound(Object& root, const TrafficCarKind& kind) {
  auto& engine = root.Add<AudioSource>();
  engine.Clip = kind.Engine.Running;
  engine.Loop = engine.PlayOnWake = true;
  engine.Volume = 0.35f;
  engine.SpatialBlend = 1;
  engine.MinDistance = 5;
  engine.MaxDistance = 120;
}

void BuildTrafficCar(Object& root, const TrafficCarKind& kind) {
  const TrafficCarDesign& design = kind.Design;
  const Bounds extent = design.Extent();
  root.SetTag(kTrafficCarTag);

  auto& body = root.Add<RigidBody>();
  body.SetMass(design.Mass);
  body.AngularDrag = 0.5f;
  auto& box = root.Add<BoxCollider>();
  // With a wheel radius of 0.33 and a roof at 1.43, the box starts at 0.43, is 1 m high and has
  // its centre at 0.93. The gap below leaves the wheels to carry the car.
  const float bottom = design.Wheels.Radius + kBodyClearance;
  box.Size = {extent.Size().x, extent.Max.y - bottom, extent.Size().z};
  box.Center = {0, (extent.Max.y + bottom) / 2, extent.Center().z};

  root.Add<TrafficNavigation>();
  auto& ai = root.Add<TrafficAI>();
  ai.BodyLength = extent.Size().z;
  ai.Wheelbase = design.Wheelbase();
  AddEngineSound(root, kind);

  auto& car = root.Add<TSSimpleCar>();
  car.MaxSpeed = car.currentMaxSpeed = design.MaxSpeed;
  car.brakeTorque = design.BrakeTorque;
  car.carCanCrash = true;
  // Rises more slowly than the underside: 0.544 m up for a bottom at 0.43, and level with it at 1
  // m.
  car.CoM = root.AddChild("CoM", {0, 0.8f * bottom + 0.2f, extent.Center().z});
  car.RealCar = root.AddChild("RealCar");
  kind.Detailed.AddTo(*car.RealCar);
  AddWheels(*car.RealCar, car, design);
  car.ImposterCar = root.AddChild("ImposterCar");
  kind.Imposter.AddTo(*car.ImposterCar);
  AddCrashSmoke(root, car, extent);
}

}  // namespace

std::vector<Template> TrafficCarTemplates() {
  std::vector<Template> templates;
  for (const TrafficCarKind& kind : TheFleet().Kinds) {
    // Capturing the kind by reference is sound because the fleet is static. Liveries of one design
    // share a template name.
    templates.push_back(
        {"Traffic " + kind.Design.Name, [&kind](Object& root) { BuildTrafficCar(root, kind); }});
  }
  return templates;
}

// The fleet is loaded before the work is split, and each job takes both models of one kind, so no
// two jobs share a model.
void PrepareTrafficCars() {
  const auto& kinds = TheFleet().Kinds;
  InParallel(static_cast<int>(kinds.size()), [&](int i) {
    kinds[i].Detailed.Prepare();
    kinds[i].Imposter.Prepare();
  });
}

}  // namespace vandrel
