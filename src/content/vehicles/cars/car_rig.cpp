// What makes a car's model into a car: its body, wheels, engine, doors, effects and boarding.

#include "content/player/figure/figure_motion.h"
#include "content/vehicles/cars/car.h"
#include "content/vehicles/cars/car_sounds.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_rig.h"
#include "content/vehicles/vehicle_sounds.h"
#include "core/particle_system_extension.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {
namespace {

// AddHull adds a further 0.1 to this when it lifts the collider's points.
constexpr float kClearance = 0.12f;  ///< metres between the road and the lowest hull point
constexpr float kComHeight = 0.45f;  ///< metres above the road: low, so that it corners flat
constexpr float kDoorOpen = 65;      ///< degrees

// The times must rise from `open_until` through `close_from` to `length`. The door swings open
// until the first, stands open until the second and is shut again at the end: DoorIn is fully open
// from 0.45 to 1.5 s and shut at 1.9 s. The joint's name must match the model's part, and the
// event names those that AddDoor subscribes to.
AnimationClip SwingDoor(float open_until, float close_from, float length) {
  return {.Length = length,
          .Joints = {{.Name = "DoorLeft",
                      .Rotation = {{0, kZero},
                                   {open_until, {0, kDoorOpen, 0}},
                                   {close_from, {0, kDoorOpen, 0}},
                                   {length, kZero}}}},
          .Events = {{0.02f, "PlayOpenDoorSound"}, {length - 0.02f, "PlayCloseDoorSound"}}};
}

/// Timed to the driver's climbing in and out.
const AnimationGraph& DoorMotion() {
  // One graph serves every car, since nothing in it depends on the design.
  static const AnimationGraph graph({.States = {{"Shut", {.Length = 0.1f}},
                                                {"DoorIn", SwingDoor(0.45f, 1.5f, 1.9f)},
                                                {"DoorOut", SwingDoor(0.35f, 1.2f, 1.6f)}}});
  return graph;
}

// Lives only while a car is being built; the objects and components that it adds stay behind under
// the root. BuildChassis serves both kinds of car, and then one of the other two builders adds
// what sets them apart.
class CarRig {
 public:
  // The members are set in the order of their declaration, and each leans on earlier ones: the
  // length needs the design, the body needs both, and the model and the controller need the body.
  CarRig(Object& root, Config::CarEnum id)
      : design_(DesignOf(id)),
        length_(design_.NoseZ() - design_.TailZ()),
        body_(AddVehicleBody(root, design_.Handling.Mass,
                             {2 * design_.HalfWidth(), design_.RoofY() - design_.Ground, length_})),
        model_(AddCarModel(body_, id)),
        controller_(body_.Add<CarController>()) {}

  /// What every car has, whoever drives it.
  void BuildChassis() {
    auto& rigid = body_.Need<RigidBody>();
    // Heights count from the hubs, so with a Ground of -0.33 the centre of mass lies at y 0.12.
    rigid.SetCenterOfMass({0, design_.Ground + kComHeight, 0});
    rigid.AngularDrag = 0.5f;
    rigid.Drag = 0.05f;
    AddHull();
    AddWheels();
    AddEngine();
    AddLamps();
  }

  /// What the player's car has besides: its rules, boarding, wreckage and views.
  void BuildForThePlayer() {
    // Comes first, since the steps below reach the rules through `car_`, which is null until now.
    car_ = &body_.Add<CarPhysics>();
    car_->SpawnYOffset = -design_.Ground;
    car_->coefRealVitesse = 3.6f;
    body_.Add<FlipHelper>();
    AddGroundProbe(body_, model_.Parts, length_, 0.3f);
    AddCockpit();
    AddPanels();
    AddDoor();
    // The length is copied into the lambda, because the rig is gone by the time a splash is made.
    car_->heliSplash = {"CarSplash", [size = length_](Object& root) { AddSplash(root, size); }};
    AddViews();
  }

  // Leaves `car_` null, so the steps that use it, such as AddViews, AddPanels and AddDoor, must
  // not be called for such a car.
  void BuildForTheRoad() { body_.Add<WaypointDriver>(); }

 private:
  // The main hull and each solid body get a collider of their own, all on one child object.
  void AddHull() {
    Object& solid = body_.AddChild("Hull");
    const auto cover = [&](const std::vector<BodyStation>& stations) {
      auto& hull = solid.Add<HullCollider>();
      hull.Friction = 0.3f;
      for (const Path& ring : BodySections(stations, 8)) {
        for (const Vec3 point : ring) {
          // Points that lie too low are raised, not dropped: with a Ground of -0.33 none ends up
          // below y -0.11, which is 0.22 above the road.
          hull.Points.emplace_back(point.x, std::max(point.y, design_.Ground + kClearance + 0.1f),
                                   point.z);
        }
      }
    };
    cover(design_.Hull);
    for (const std::vector<BodyStation>& piece : design_.Solids) cover(piece);
  }

  // Pairs each wheel model with a collider by its index alone. This relies on the order in which
  // PartsOf lists them: front left, front right, rear left, rear right.
  void AddWheels() {
    const CarWheels& layout = design_.Wheels;
    const CarHandling& handling = design_.Handling;
    controller_.DriveForce = handling.DriveForce;
    controller_.MaxSteerAngle = handling.SteerAngle;
    controller_.maximumBrideSpeedDefaultInit = handling.Restrictor;
    const std::vector<Ref<Object>> models = PartsNamed(model_.Frame, "Wheel");
    for (size_t i = 0; i < models.size(); ++i) {
      const bool rear = i >= 2;
      const Vec3 hub{i % 2 == 0 ? -layout.Track : layout.Track, 0,
                     rear ? layout.Rear : layout.Front};
      // The collider's holder stands half the travel above the drawn hub, 0.11 for a travel of
      // 0.22.
      Object& holder = body_.AddChild("Wheel", hub + kUp * (handling.Travel / 2));
      auto& wheel = holder.Add<WheelCollider>();
      wheel.Radius = layout.Radius;
      wheel.SuspensionDistance = handling.Travel;
      wheel.SpringFrequency = handling.SpringHertz;
      wheel.SpringDamping = 0.8f;
      wheel.Lean = 0.15f;
      wheel.ForwardFriction.PeakGrip = wheel.SidewaysFriction.PeakGrip = handling.Grip;
      // A sliding tyre keeps four fifths of its peak grip: 0.96 for a grip of 1.2.
      wheel.ForwardFriction.SlidingGrip = wheel.SidewaysFriction.SlidingGrip = 0.8f * handling.Grip;
      // The second test compares two truths. For front drive its left side is false and so matches
      // the front wheels; for rear drive it is true and matches the rear ones.
      const bool driven =
          handling.Drive == DrivenWheels::All || (handling.Drive == DrivenWheels::Rear) == rear;
      controller_.Wheels.push_back(
          {.Collider = wheel, .Model = models[i], .Steers = !rear, .Driven = driven, .Rear = rear});
    }
  }

  void AddEngine() {
    const CarSounds sounds = MakeCarSounds(design_.EngineHertz, design_.Growl);
    controller_.EngineSound = AddLoop(body_, sounds.Running);
    controller_.StartSound = AddSound(body_, sounds.Start);
    controller_.CrashSound = AddSound(body_, VehicleSounds().Crunch);
    controller_.SkidSound = AddLoop(body_, SharedCarSounds().Skid);
    controller_.RollSound = AddLoop(body_, VehicleSounds().TyreRumble);

    // Half a turn about the upright axis points the smoke backwards.
    Object& exhaust = body_.AddChild("Exhaust", design_.Exhaust, AngleAxis(180, kUp));
    auto& smoke =
        exhaust.Add<ParticleSystem>(ExhaustSmoke(Color::Hex(0xc8ccd2, 0.12f), 0.2f, 0.8f));
    SetEmissionRate(smoke, 6);
    EnableEmission(smoke, true);
    // The model has a single flame, built hidden, which the controller is given here.
    controller_.ExhaustFlame = PartsNamed(model_.Frame, "Flame")[0];
  }

  // The chase view's framing is the camera's own, the same for every car. The forward view is
  // from just ahead of the bumper, clear of the body; the side view from behind the left door.
  void AddViews() {
    // Scales with the car: at a length of 4 the view stands at (-3.6, 1.2, -2), and turning it
    // along the opposite vector aims it at the body's origin.
    const Vec3 beside = length_ * Vec3(-0.9f, 0.3f, -0.5f);
    car_->CameraPostions = {
        body_.AddChild("Chase"),
        body_.AddChild("ForwardView", {0, design_.HeadLamp.y + 0.15f, design_.NoseZ() + 0.1f}),
        body_.AddChild("SideView", beside, LookRotation(-beside))};
  }

  void AddCockpit() {
    Object& trail = body_.AddChild("SpeedTrail", {0, design_.RoofY() / 2, design_.TailZ()},
                                   AngleAxis(180, kUp));
    trail.Add<ParticleSystem>(ExhaustSmoke(Color::Hex(0xffffff, 0.25f), 0.5f, 0.5f));
    car_->SteerModel = PartsNamed(model_.Frame, "Steering")[0];
  }

  // Each side loses its bumper corners and its mirror, and the left also its door.
  void AddPanels() {
    // Makes a panel breakable and returns the new component. It is called once for each panel, as
    // a second call would add a second component.
    const auto fit = [](const Ref<Object>& panel) {
      return Ref(panel->Add<DestructableCarPart>());
    };
    for (const Ref<Object>& panel : PartsNamed(model_.Frame, "PanelR")) {
      car_->destructRight.push_back(fit(panel));
    }
    for (const Ref<Object>& panel : PartsNamed(model_.Frame, "PanelL")) {
      car_->destructLeft.push_back(fit(panel));
      controller_.DentParts.push_back(panel);
    }
    // A separate pass over the right side, so that the dent list holds the left panels first. The
    // door joins the breakable parts below but not this list.
    for (const Ref<Object>& panel : PartsNamed(model_.Frame, "PanelR")) {
      controller_.DentParts.push_back(panel);
    }
    car_->destructLeft.push_back(fit(PartsNamed(model_.Frame, "DoorLeft")[0]));
    car_->DestructEffect = {"Debris", [size = 0.4f * design_.HalfWidth()](Object& root) {
                              AddLittleExplosion(root, size);
                            }};
  }

  void AddDoor() {
    // The animator goes on the door's parent, so that the clip's "DoorLeft" joint is found beneath
    // it and the door turns about its hinge.
    Object& door = *PartsNamed(model_.Frame, "DoorLeft")[0];
    Object& hinge = *door.Parent();
    car_->DoorLeft = hinge;
    auto& swing = hinge.Add<Animator>(DoorMotion());
    hinge.Add<AudioSource>();
    auto& sounds = hinge.Add<CarDoor>();
    sounds.doorOpenSound = SharedCarSounds().DoorOpen;
    sounds.doorCloseSound = SharedCarSounds().DoorClose;
    swing.OnEvent("PlayOpenDoorSound").Subscribe(sounds, &CarDoor::PlayOpenDoorSound);
    swing.OnEvent("PlayCloseDoorSound").Subscribe(sounds, &CarDoor::PlayCloseDoorSound);

    // Boarding starts at road height beside the seat, level with it along the car.
    const Vec3 start{design_.Seat.x - kCarSeatInset, design_.Ground, design_.Seat.z};
    const BoardingLayout layout{.Door = start,
                                .Center = {0, design_.Ground, 0},
                                .Reach = std::max(5.0f, length_ / 2 + 2.5f),
                                .Around = design_.Footprint()};
    auto& point =
        AddBoardingPoint<InteractionCar>(*car_, layout, body_.AddChild("Seat", design_.Seat));
    point.animatorTriggerStart = "GetInCar";
    point.animatorTriggerInterrupt = "GetOutCar";
    // The seat's height above the road, not the hubs: a seat at y 0.1 over a Ground of -0.33 gives
    // 0.43.
    point.SteerAltitude = design_.Seat.y - design_.Ground;
    point.frontLeftDoor = swing;
  }

  void AddLamps() {
    for (const float side : {1.0f, -1.0f}) {
      // The design holds only the right lamps; a factor of -1 on x gives their twins.
      const Vec3 flip{side, 1, 1};
      auto& beam = model_.Frame.AddChild("HeadLamp", design_.HeadLamp * flip, FromEuler({4, 0, 0}))
                       .Add<Light>();
      beam.Kind = LightKind::Spot;
      beam.Tint = Color::Hex(0xfff2d0);
      beam.Intensity = 1.5f;
      beam.Range = 45;
      beam.SpotAngle = 50;
      beam.DayShare = 0;  // a pool of light on the road by day looks like a fault
      auto& glow = model_.Frame.AddChild("TailLamp", design_.TailLamp * flip).Add<Light>();
      glow.Kind = LightKind::Halo;
      glow.Tint = Color::Hex(0xff2a1c);
      glow.Range = 0.5f;
    }
  }

  const CarDesign& design_;
  const float length_;
  Object& body_;
  const CarModel model_;
  CarController& controller_;
  CarPhysics* car_ = nullptr;
};

}  // namespace

void BuildCar(Object& root, Config::CarEnum id) {
  CarRig rig(root, id);
  rig.BuildChassis();
  rig.BuildForThePlayer();
}

// The driver sits on the vehicle's body, which is looked up as the root's first child, so the root
// must have no children before this call.
WaypointDriver& BuildRoadCar(Object& root, Config::CarEnum id) {
  CarRig rig(root, id);
  rig.BuildChassis();
  rig.BuildForTheRoad();
  return root.Child(0).Need<WaypointDriver>();
}

}  // namespace vandrel
