// What makes a helicopter's model into a vehicle: its body, rotors, effects, sounds and views.

#include "content/vehicles/helicopters/helicopter.h"
#include "content/vehicles/helicopters/helicopter_shapes.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_rig.h"
#include "content/vehicles/vehicle_sounds.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/effects/sparks_effect.h"
#include "vehicles/helicopter/heli_rotor_controller.h"
#include "vehicles/helicopter/helicopter_physics.h"
#include "vehicles/ombre.h"

namespace vandrel {
namespace {

/// The same for all, since a failure and a bail-out tumble it with fixed impulses, and so that each
/// carries a slung load alike.
constexpr float kMass = 1000;
/// A box that gives it the inertia at which the flight model's torque turns it briskly.
constexpr Vec3 kBulk{2.6f, 2.6f, 4.8f};

// Assembles one vehicle and is then dropped; what stays are the objects it has added under the
// root. Members are initialised in the order of their declaration at the end of the class, and
// that order matters: rotor_ and size_ are read from design_, while model_ and heli_ are added to
// body_.
class HelicopterRig {
 public:
  HelicopterRig(Object& root, Config::HeliEnum id)
      : design_(DesignOf(id)),
        rotor_(design_.Rotors.front()),
        size_(design_.Size()),
        body_(AddVehicleBody(root, kMass, kBulk)),
        model_(AddHelicopterModel(body_, id)),
        heli_(body_.Add<HelicopterPhysics>()) {}

  // AddWreckage collects the "Pale" solids by name, so AddRotors has to run before it.
  void Build() {
    // The cast picks out the tuning base of the physics, so all of the tuning is copied at once
    // and the other fields of the physics stay as they are.
    static_cast<HelicopterTuning&>(heli_) = design_.Tuning;
    // Ground is zero or below, so the offset points up: a Ground of -1.5 gives 1.5.
    heli_.SpawnYOffset = -design_.Ground;
    heli_.CenterMass = body_;
    body_.Need<RigidBody>().AngularDrag = 3;
    body_.AddChild("PlayerLadder", {0, design_.Ground + 0.55f, 0});

    AddHull();
    AddLandingGear();
    AddGroundProbe(body_, model_.Parts, 1.3f * size_, 0.75f);
    AddRotors();
    AddSparks();
    AddEngine();
    AddLamps();
    AddWreckage();
    AddViews();
    AddDoor();
  }

 private:
  // The tag doubles as the object's name, by which a solid can be found again.
  HullCollider& AddSolid(const char* tag) {
    Object& solid = body_.AddChild(tag);
    solid.SetTag(tag);
    return solid.Add<HullCollider>();
  }

  // Wraps the fuselage and the canopy only; pods, wings and fins add no points. Points are lifted
  // to at least 0.45 above the ground, so that on level ground the landing sole touches and the
  // belly does not: with a Ground of -1.5, a point at -1.3 moves up to -1.05.
  void AddHull() {
    HullCollider& hull = AddSolid("Body");
    const auto cover = [&](const BodyShape& shape) {
      for (const Path& ring : BodySections(shape.Stations, 6)) {
        for (const Vec3 point : ring) {
          hull.Points.emplace_back(point.x, std::max(point.y, design_.Ground + 0.45f), point.z);
        }
      }
    };
    cover(design_.Fuselage);
    if (design_.Canopy) cover(*design_.Canopy);
  }

  // One flat sole, with the centre of mass well inside it however the wheels are set.
  void AddLandingGear() {
    HullCollider& sole = AddSolid("Landing");
    sole.Friction = 1.5f;
    const Rect area = design_.Footprint();
    // The sole reaches at least 1.3 to the front and the back: wheels from z -0.9 to 2 give a sole
    // from -1.3 to 2. Its eight points make a block half a metre high, whose sides lean inwards.
    for (const float z : {std::min(area.Min.y, -1.3f), std::max(area.Max.y, 1.3f)}) {
      for (const float x : {area.Min.x, area.Max.x}) {
        sole.Points.emplace_back(x, design_.Ground, z);
        sole.Points.emplace_back(0.8f * x, design_.Ground + 0.5f, z);
      }
    }
  }

  // The sign of `direction` sets which way it turns. Up to 3 blades give the full coefficient of
  // 1, since 3.6 / 3 is capped; 6 blades give 0.6.
  HeliRotorController& AddSpin(Object& rotor, const RotorDesign& design, float direction) {
    auto& spin = rotor.Add<HeliRotorController>();
    spin.myHeli = heli_;
    // Many blades turn slower, or from frame to frame they would seem to run backwards.
    spin.CoefPale4 = direction * std::min(1.0f, 3.6f / design.Blades);
    return spin;
  }

  void AddRotors() {
    heli_.PropFast = model_.Blurs;
    heli_.MainRotorController = AddSpin(*model_.Rotors[0], rotor_, 1);
    if (design_.TailRotor) {
      heli_.SubRotorController = AddSpin(*model_.TailRotor, *design_.TailRotor, 1);
      heli_.SubRotorController->RotateAxis = HeliRotorController::X;
    } else {
      // Rotors[1] exists here, because a row without a tail rotor is refused unless it has two
      // rotors.
      heli_.MainRotorController2 = AddSpin(*model_.Rotors[1], design_.Rotors[1], -1);
    }

    // Each main rotor gets a shallow cone as its solid, with the point 0.3 below the hub and a
    // ten-cornered rim a little inside the blade tips: a radius of 5 gives a rim at 4.6. The tail
    // rotor gets none.
    for (const RotorDesign& rotor : design_.Rotors) {
      HullCollider& disc = AddSolid("Pale");
      disc.Friction = 0.1f;
      disc.Points.push_back(rotor.At - kUp * 0.3f);
      for (const Vec2 point : Circle(0.92f * rotor.Radius, 10)) {
        disc.Points.push_back(rotor.At + Vec3(point.x, 0, point.y));
      }
    }

    Object& shadow =
        body_.Need<Ombre>().OmbrePosition->AddChild("Blades", Utils::ProjectXZ(rotor_.At));
    // Spun with the same blades and direction as the first rotor, so that the shadow gets the same
    // coefficient.
    heli_.MainRotorOmbre = AddSpin(shadow, rotor_, 1);
    // Only the mesh is skipped by this return. The shadow object and its controller are already
    // set, also for twin rotors and when nothing is drawn, so whatever those cases need must stay
    // above.
    if (!design_.TailRotor || !Graphics::Get().Draws()) return;  // one of two would look lopsided
    shadow.Add<MeshRenderer>(
        Share(SculptRotorShadow(rotor_).Build()),
        MakeMaterial({.Tint = kBlack.WithAlpha(0.14f), .Blending = Blend::Alpha, .DecalLevel = 3}));
  }

  void AddSparks() {
    heli_.Pale1ColForSparks = body_.AddChild("RotorHeight", rotor_.At);
    // The sound, the particles and the effect share the object that the loop sits on.
    Object& sparks = AddLoop(body_, RotorStrikeSound()).Owner();
    sparks.Add<ParticleSystem>(ScrapeSparks());
    heli_.SparksEffects = sparks.Add<SparksEffect>();
  }

  void AddEngine() {
    heli_.SoundStartEngine = AddSound(body_, design_.Sounds.Start);
    heli_.SoundStopEngine = AddSound(body_, design_.Sounds.Stop);
    heli_.SoundPale = AddLoop(body_, design_.Sounds.Running);
    heli_.SoundGroundHit = AddSound(body_, VehicleSounds().Touchdown);

    // The half turn points the emitter's forward axis at the tail.
    const auto add_smoke = [&](Vec3 position) {
      heli_.ParticleSmoke.push_back(
          {body_.AddChild("Exhaust", position, AngleAxis(180, kUp))
               .Add<ParticleSystem>(ExhaustSmoke(Color::Hex(0xaab0b8, 0.1f), 0.45f, 0.6f))});
    };
    add_smoke(design_.Exhaust);
    // An exhaust right of the middle stands for a pair; on the middle line or to the left it stays
    // single.
    if (design_.Exhaust.x > 0) add_smoke(Mirrored(design_.Exhaust));
  }

  // The lamps follow the design's measures: with a Ground of -1.5 those at the belly sit at y
  // -1.1, and a nose at z 3 puts the landing lamp at 2.6.
  void AddLamps() {
    const BodyStation& tail = design_.Fuselage.Stations.back();
    const float belly = design_.Ground + 0.4f;
    AddLights(heli_, model_.Frame,
              {.RightTip = {design_.HalfWidth() + 0.1f, 0, 0},
               .Strobes = {{0, tail.Top + 0.2f, tail.Z - 0.1f}, {0, belly, -0.8f}},
               .Landing = {{0, belly, design_.NoseZ() - 0.4f}},
               .Size = 0.6f * size_});
  }

  // The names must match those that PartsOf and AddRotors give, or the crash finds nothing under
  // them.
  void AddWreckage() {
    ExplodeAll& crash = AddCrashEffects(heli_, 4 + 0.45f * size_);
    crash.MainObject = PartsNamed(model_.Frame, "Fuselage");
    crash.DetachDetailObject = PartsNamed(model_.Frame, "Tail");
    // The main rotors join the tail in this list. A tail rotor is not in model_.Rotors, so it is
    // not added here.
    std::ranges::copy(model_.Rotors, std::back_inserter(crash.DetachDetailObject));
    crash.RemoveColider = PartsNamed(body_, "Pale");
  }

  void AddViews() {
    // The larger of two rules wins, so a long tail boom moves the camera back even when the rotor
    // is small: a size of 12 with the tail at -8 gives max(13, 14.8).
    heli_.CAMERA_DistanceDefault = std::max(4 + 0.75f * size_, 6 - 1.1f * design_.TailZ());
    heli_.CAMERA_AngleDefault = 17;
    heli_.CAMERA_VectorUP = 0.8f * rotor_.At.y;
    heli_.CAMERA_maxAngleCamFollowPitch = {3, -3};
    heli_.CAMERA_NEARCLIP = 1.5f;

    // To the left, slightly above and behind, in proportion to the size; LookRotation(-beside)
    // then faces the centre of mass.
    const Vec3 beside = size_ * Vec3(-0.95f, 0.12f, -0.6f);
    const Vec3 below{-0.6f * design_.HalfWidth(), design_.Ground + 0.3f, design_.TailZ() / 2};
    heli_.CameraPostions = {body_.AddChild("Chase"),
                            body_.AddChild("ForwardView", design_.Eye, FromEuler({-2, 0, 0})),
                            body_.AddChild("BellyView", below, FromEuler({6, 0, 0})),
                            body_.AddChild("SideView", beside, LookRotation(-beside))};
  }

  // It is boarded from the left, beside the pilot's seat. The walk goes round the tail boom, the
  // stub wings and the engines at their tips, and from behind round the nose past the wings.
  void AddDoor() {
    // With a body of 1.2 the door stands 2 to the left. Stub wings with tips at 2.6 raise `half`
    // above that and send the walk round the nose; without them `half` stays at 1.2 and it does
    // not go that way.
    const float body = std::max(design_.HalfWidth(), design_.Footprint().Max.x);
    const float side = body + 0.8f;
    float half = body;
    for (const LiftingSurface& surface : design_.Surfaces) {
      half = std::max(half, std::abs(surface.Tip().x));
    }
    for (const RotorDesign& rotor : design_.Rotors) half = std::max(half, std::abs(rotor.At.x));
    // Reach is at least 7.5 and grows with a long nose: one at z 5 gives 8.
    const BoardingLayout layout{.Door = {-side, design_.Ground, design_.Seat.z},
                                .Center = {0, design_.Ground, 0},
                                .Reach = std::max(7.5f, design_.NoseZ() + 3),
                                .Around = Rect{{-half, design_.TailZ()}, {half, design_.NoseZ()}},
                                .RoundTheNose = half > side};
    AddBoardingPoint<InteractionHelicopter>(heli_, layout, body_.AddChild("Seat", design_.Seat));
  }

  // Refers into the static fleet, so the design outlasts the rig.
  const HelicopterDesign& design_;
  const RotorDesign& rotor_;
  const float size_;
  Object& body_;
  const HelicopterModel model_;
  HelicopterPhysics& heli_;
};

}  // namespace

void BuildHelicopter(Object& root, Config::HeliEnum id) { HelicopterRig(root, id).Build(); }

}  // namespace vandrel
