// What makes an aeroplane's model into a vehicle: its body, wheels, effects, sounds and views.

#include "content/vehicles/aeroplanes/aeroplane.h"
#include "content/vehicles/aeroplanes/aeroplane_parts.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_rig.h"
#include "platform/animation.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/anti_roll_bar.h"
#include "vehicles/aircraft/engine.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/ombre.h"
#include "vehicles/turbulence.h"

namespace vandrel {
namespace {

/// The same for all, since crashes and the anti-roll bar push with fixed forces.
constexpr float kMass = 1000;

// Any scrape at touchdown is a crash, so what collides is cut away underneath until it clears the
// ground at these angles with its springs pressed home.
constexpr float kBellyClearance = 0.8f;
constexpr float kClearNoseUp = 14, kClearNoseDown = 24, kClearBank = 26;

/// A seaplane lies well off its jetty, and all must be in reach of the same spot on it.
constexpr float kSeaplaneReach = 24;

const Quat kFacingAft = AngleAxis(180, kUp);

// Puts one aeroplane together under `root`. The constructor makes the body, the model and the
// physics, and Build then fills in the rest. The rig is a temporary, so callbacks that outlive
// Build must not capture `this`; what they may refer to is the components and the design.
class AeroplaneRig {
 public:
  AeroplaneRig(Object& root, Config::AircraftEnum id)
      : design_(DesignOf(id)),
        gear_(design_.Gear),
        size_(design_.Size()),
        body_(AddVehicleBody(root, kMass, size_ * Vec3(0.5f, 0.2f, 0.6f))),
        model_(AddAeroplaneModel(body_, id)),
        plane_(body_.Add<AircraftPhysics>()) {}

  void Build() {
    // Copies the table's numbers into the physics through its AircraftTuning base, and leaves its
    // other fields alone.
    static_cast<AircraftTuning&>(plane_) = design_.Tuning;
    using enum AircraftPhysics::StatusEnum;
    plane_.Status = plane_.StatusInit = design_.IsSeaplane() ? Water : Ground;
    // Ground is below the centre of mass and so negative: -1.4 puts the body 1.4 m up when it
    // spawns.
    plane_.SpawnYOffset = -gear_.Ground;
    plane_.COM = body_;
    body_.Need<RigidBody>().AngularDrag = kAeroplaneAngularDrag;
    body_.Add<Turbulence>().AmpY = 4;

    AddHull();
    AddWheels();
    WireModel();
    AddEngine();
    AddSounds();
    AddTrails();
    AddSpray();
    AddLamps();
    AddWreckage();
    AddViews();
    AddDoor();
    AddGroundProbe(body_, model_.Parts, size_, 0.12f);
  }

 private:
  Vec3 ClearOfGround(Vec3 point) const {
    const auto rise = [](float metres, float degrees) {
      return std::max(metres, 0.0f) * std::tan(Radians(degrees));
    };
    const float lowest = gear_.Ground + kBellyClearance +
                         rise(gear_.Main.y - point.z, kClearNoseUp) +
                         rise(point.z - gear_.NoseZ, kClearNoseDown) +
                         rise(std::abs(point.x) - gear_.Main.x, kClearBank);
    return {point.x, std::max(point.y, lowest), point.z};
  }

  // Two hulls collide, one around the fuselage and one around both halves of the main wing. Both
  // are made from the design's stations and not from the mesh, so a change to a sculptor doesn't
  // alter them.
  void AddHull() {
    Object& hull = body_.AddChild("Hull");
    auto& fuselage = hull.Add<HullCollider>();
    for (const Path& ring : BodySections(design_.Fuselage.Stations, 6)) {
      for (const Vec3 point : ring) fuselage.Points.push_back(ClearOfGround(point));
    }

    auto& wing = hull.Add<HullCollider>();
    for (const WingStation& station : design_.Wings.front().Stations) {
      for (const Vec3 edge :
           {station.LeadingEdge, station.LeadingEdge - kForward * station.Chord}) {
        // The clearance goes by the distance from the middle line, so the point can be lifted
        // first and mirrored after.
        const Vec3 point = ClearOfGround(edge);
        wing.Points.insert(wing.Points.end(), {point, Mirrored(point)});
      }
    }
    // The edges of a thin wing lie nearly in one plane. This point above the root gives the hull
    // some depth.
    wing.Points.push_back(ClearOfGround(design_.Wings.front().Root()) + kUp * 0.3f);
  }

  WheelCollider& AddWheelAt(float x, float z) {
    constexpr float kRadius = 0.6f, kTravel = 0.32f;
    // Half the travel is added so that the tyre meets Ground with its spring half pressed. With
    // Ground at -1.5 the object sits at -1.5 + 0.6 + 0.16 = -0.74. The radius is the same for all,
    // whatever the size of the wheels that are seen.
    auto& wheel =
        body_.AddChild("Wheel", {x, gear_.Ground + kRadius + kTravel / 2, z}).Add<WheelCollider>();
    wheel.Radius = kRadius;
    wheel.SuspensionDistance = kTravel;
    wheel.SpringDamping = 1;
    wheel.Lean = 0.05f;
    return wheel;
  }

  void AddWheels() {
    // It stands at NoseZ on the middle line even for a taildragger, so the body itself rests level
    // on its three wheels.
    plane_.FrontWheel = AddWheelAt(0, gear_.NoseZ);
    auto& bar = body_.Add<AntiRollBar>();
    bar.WheelL = AddWheelAt(-gear_.Main.x, gear_.Main.y);
    bar.WheelR = AddWheelAt(gear_.Main.x, gear_.Main.y);

    plane_.AnimGear = model_.Gear;
    // A model with no gear animation keeps its wheels enabled throughout.
    if (!model_.Gear) return;
    // With the gear stowed it must come down on its belly, not roll on wheels that nobody sees.
    model_.Gear->OnCurve("Down").Subscribe(bar, [&bar](float down) {
      bar.WheelL->SetEnabled(down > 0);
      bar.WheelR->SetEnabled(down > 0);
    });
  }

  // Hands the model's moving parts to the physics by name and position in the list. Parts beyond
  // the fields given are ignored, and fields beyond the parts are left as they were.
  void WireModel() {
    const auto wire = [&](const char* name, std::vector<Ref<Object>*> fields) {
      const std::vector<Ref<Object>> parts = PartsNamed(model_.Frame, name);
      for (size_t i = 0; i < std::min(parts.size(), fields.size()); ++i) *fields[i] = parts[i];
    };
    // Parts come right side first. With two ailerons the second is the left one, and the longer
    // list below would put it in ModeleRollR2. With four they come as two right and then two left.
    if (PartsNamed(model_.Frame, "Aileron").size() == 2) {
      wire("Aileron", {&plane_.ModeleRollR, &plane_.ModeleRollL});
    } else {
      wire("Aileron",
           {&plane_.ModeleRollR, &plane_.ModeleRollR2, &plane_.ModeleRollL, &plane_.ModeleRollL2});
    }
    wire("Elevator", {&plane_.ModelePitchR, &plane_.ModelePitchL});
    wire("Rudder", {&plane_.ModeleRudder, &plane_.ModeleRudder2, &plane_.ModeleRudder3});
    wire("Steering", {&plane_.ModeleWheelF});
    plane_.inversePitch = -1;
    plane_.MODELE_MAXANGLE = 25;
    plane_.ModeleHelice = model_.Blades;
    plane_.ModeleHeliceFast = model_.Blurs;
    plane_.allDestructibleGears = PartsNamed(model_.Frame, "Leg");
    plane_.MainModel = model_.Stance;
    plane_.HorizontalAngle = StandingPitch(gear_);
    // The pitch is 0 for all but a taildragger, so this is off for the rest.
    plane_.FixHorizontalAngle = plane_.HorizontalAngle != 0;
  }

  /// Under a propeller's cowling, or at the back of a jet.
  static Vec3 ExhaustOf(const Powerplant& engine) {
    if (engine.Type == Powerplant::Kind::Propeller) {
      // For a radius of 1.2 this is 0.6 below the hub and 1.2 behind it.
      return engine.At - Vec3(0, 0.5f, 1) * engine.Radius;
    }
    // A Length of 0, the default, leaves the exhaust at the engine's own position.
    return engine.At - kForward * (1.3f * engine.Length);
  }

  void AddEngine() {
    auto& engine = body_.Add<Engine>();
    engine.TextureFireEngine = model_.Flames;
    // The flames start at no size, and so unseen.
    for (const Ref<Object>& flame : model_.Flames) flame->SetLocalScale(kZero);
    engine.maxParticleSmoke = design_.DisplaySmoke ? 110 : 22;
    engine.SmokeContainter = model_.Frame.AddChild("Smoke");

    const auto add_smoke = [&](Vec3 position, float size) {
      const ParticleSettings smoke = design_.DisplaySmoke
                                         ? ExhaustSmoke(kWhite.WithAlpha(0.35f), 2 * size, 1.4f)
                                         : ExhaustSmoke(Color::Hex(0xaab0b8, 0.1f), size, 0.6f);
      engine.ParticleSmoke.push_back(
          {engine.SmokeContainter->AddChild("Exhaust", position, kFacingAft)
               .Add<ParticleSystem>(smoke)});
    };
    for (const Powerplant& plant : design_.Engines) {
      // A plant with a cowl smokes as wide as its radius, and the others share one size.
      const float size = plant.Length > 0 ? plant.Radius : 0.45f;
      add_smoke(ExhaustOf(plant), size);
      // The design lists the right engine of a pair, so the left one's smoke is added here. One on
      // the middle line gets a single plume.
      if (plant.At.x > 0) add_smoke(Mirrored(ExhaustOf(plant)), size);
    }
  }

  void AddSounds() {
    const VehicleSoundSet& sounds = VehicleSounds();
    // The engine's two sounds are the design's own, and those below are shared by all aeroplanes.
    plane_.AudioStartProp = AddSound(body_, design_.Sounds.Start);
    plane_.AudioLoopProp = AddLoop(body_, design_.Sounds.Running);
    plane_.myAudioWind = AddLoop(body_, sounds.Wind);
    plane_.myAudioWater = AddLoop(body_, sounds.WaterRush);
    plane_.myAudioWheel = AddLoop(body_, sounds.TyreRumble);
    // The loop is there from the start, but silent until its volume is raised.
    plane_.myAudioWheel->Volume = 0;
    plane_.myAudioGear = AddSound(body_, sounds.GearMotor);
    plane_.myAudioBrake = AddSound(body_, sounds.BrakeSqueal);
    plane_.myAudioGrounding = AddSound(body_, sounds.Touchdown);
  }

  void AddTrails() {
    plane_.TrailerEffect = model_.Frame.AddChild("TrailAnchor");
    Object& trails = body_.AddChild("Trails");
    plane_.TrailerAutonome = trails;
    // The physics has its two trail objects by now, so they exist even when nothing is drawn. What
    // follows is for show.
    if (!Graphics::Get().Draws()) return;

    trails.Add<TrailTurbulenceManager>();
    const Vec3 tip = design_.Wings.front().Tip();
    for (const Vec3 position : {tip, Mirrored(tip)}) {
      Object& end = trails.AddChild("Trail", position);
      end.Add<TrailTurbulence>();
      auto& trail = end.Add<TrailRenderer>();
      trail.Lifetime = 0.7f;
      // The trail widens as it ages: at a size of 12 m it goes from 6 cm to 24 cm while it fades
      // out.
      trail.StartWidth = 0.005f * size_;
      trail.EndWidth = 0.02f * size_;
      trail.StartTint = kWhite.WithAlpha(0.35f);
      trail.EndTint = kWhite.WithAlpha(0);
    }
  }

  // Land planes have it too, for ditching.
  void AddSpray() {
    plane_.WaterEffect = body_.AddChild("Spray");
    const float size = 0.5f + 0.04f * size_;
    for (const float side : {1.0f, -1.0f}) {
      const Vec3 at{side * gear_.Spray.x, gear_.Ground + 0.15f, gear_.Spray.y};
      // Straight aft is 180 degrees. The right plume faces 150 and the left 210, so each is thrown
      // 30 degrees outwards.
      plane_.WaterEffect->AddChild("Plume", at, AngleAxis(180 - 30 * side, kUp))
          .Add<ParticleSystem>(HullSpray(size));
      plane_.WaterEffect->AddChild("Wake", at).Add<ParticleSystem>(Wake(size));
    }
  }

  void AddLamps() {
    const Vec3 margin{0.1f, 0, 0};
    // The lamp stands 10 cm beyond the tip, clear of the wing's surface.
    const Vec3 tip = design_.Wings.front().Tip() + margin;
    const Vec3 landing{0, gear_.Ground * 0.6f, gear_.NoseZ + 0.3f};
    AddLights(plane_, model_.Frame,
              {.RightTip = tip,
               .Strobes = {design_.Fins.front().Tip() + kUp * 0.15f, tip - kForward * 0.4f,
                           Mirrored(tip) - kForward * 0.4f},
               .Landing = {landing},
               .Size = size_});
  }

  void AddWreckage() {
    ExplodeAll& crash = AddCrashEffects(plane_, 4 + 0.5f * size_);
    crash.MainObject = PartsNamed(model_.Frame, "Fuselage");
    // Ailerons, elevators and rudders are children of these, so they needn't be listed.
    for (const char* name : {"Wing", "Tailplane", "Fin"}) {
      std::ranges::copy(PartsNamed(model_.Frame, name),
                        std::back_inserter(crash.DetachDetailObject));
    }
  }

  void AddViews() {
    const Vec3 fin = design_.Fins.front().Tip();
    // TailZ is negative, so a longer tail moves the camera back. A size of 12 with the tail at -7
    // gives 6 + 8.75 = 14.75 m, and a small aeroplane is held at 11.
    plane_.CAMERA_DistanceDefault = std::max(11.0f, 0.5f * size_ - 1.25f * design_.TailZ());
    plane_.CAMERA_AngleDefault = 14;
    plane_.CAMERA_VectorUP = 0.45f * fin.y;
    plane_.CAMERA_maxAngleCamFollowPitch = design_.Tuning.EasyPitch ? Vec2(25, -15) : Vec2(60, -60);
    plane_.CAMERA_NEARCLIP = 1.5f;

    // To the left, above and behind, in shares of the size. The view turns along the opposite
    // vector, and so looks at the centre of mass.
    const Vec3 beside = size_ * Vec3(-0.85f, 0.26f, -0.62f);
    plane_.CameraPostions = {
        body_.AddChild("Chase"),
        model_.Frame.AddChild("ForwardView", design_.Eye, FromEuler({5, 0, 0})),
        body_.AddChild("TailView", {0, fin.y + 0.3f + 0.03f * size_, fin.z}, FromEuler({10, 0, 0})),
        body_.AddChild("WingView", beside, LookRotation(-beside))};
  }

  // It is boarded from the left, ahead of the wing and clear of the hull. On land the walk goes
  // round the wings and the tail, and from behind round the nose, since the wing stands between.
  void AddDoor() {
    const float middle = (design_.NoseZ() + design_.TailZ()) / 2;
    // The door is 1.1 m out from the hull's left side. It is level with the seat, or 0.9 m ahead
    // of the main wing's root if that is further forward.
    const Vec3 door{-design_.HalfWidth() - 1.1f, gear_.Ground,
                    std::max(design_.Seat.z, design_.Wings.front().Root().z + 0.9f)};
    // The plan must be as wide as the widest wing or fin, since the walk goes round its edge.
    float half = design_.HalfWidth();
    for (const auto* surfaces : {&design_.Wings, &design_.Fins}) {
      for (const LiftingSurface& surface : *surfaces) half = std::max(half, surface.Tip().x);
    }
    const Rect plan{{-half, design_.TailZ()}, {half, design_.NoseZ() + 0.3f}};  // and its spinner
    const bool afloat = design_.IsSeaplane();
    const BoardingLayout layout{.Door = door,
                                .Center = {0, gear_.Ground, afloat ? 0 : middle},
                                .Reach = afloat ? kSeaplaneReach : size_ / 2 + 3,
                                .Afloat = afloat,
                                .Around = afloat ? std::nullopt : std::optional(plan),
                                .RoundTheNose = true};
    AddBoardingPoint<InteractionAirplane>(plane_, layout,
                                          model_.Frame.AddChild("Seat", design_.Seat));
  }

  // Members are initialised in this order, whatever the constructor's list says. The body needs
  // size_, and the model and the physics need body_, so keep them so.
  const AeroplaneDesign& design_;
  const Undercarriage& gear_;
  const float size_;
  Object& body_;
  const AeroplaneModel model_;
  AircraftPhysics& plane_;
};

}  // namespace

void BuildAeroplane(Object& root, Config::AircraftEnum id) { AeroplaneRig(root, id).Build(); }

}  // namespace vandrel
