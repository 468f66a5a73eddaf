// What makes a boat's model into a vehicle: its body, drive, spray, sounds, lamps and views.

#include "content/kit/sections.h"
#include "content/vehicles/boats/boat.h"
#include "content/vehicles/boats/boat_sounds.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_model.h"
#include "content/vehicles/vehicle_rig.h"
#include "content/vehicles/vehicle_sounds.h"
#include "vehicles/boat/boat_physics.h"
#include "world/rotators.h"

namespace vandrel {
namespace {

constexpr float kBoardingReach = 18;  ///< from the boat to the jetty's head, where it is boarded

/// The rules play these and set their rates.
ParticleSettings Ready(ParticleSettings settings) {
  settings.EmissionEnabled = true;
  return settings;
}

// The members are initialised in the order they are declared at the bottom, and each builds on
// those before it: the body needs the design's mass and bulk, the hull hangs from the body, and
// the model from the hull. Reordering the declarations would use a reference before it is bound.
class BoatRig {
 public:
  BoatRig(Object& root, Config::BoatEnum id)
      : design_(DesignOf(id)),
        body_(AddVehicleBody(root, design_.Mass, Bulk(design_))),
        hull_(body_.AddChild("Boat")),
        frame_(AddBoatModel(hull_, id)),
        boat_(body_.Add<BoatPhysics>()) {}

  void Build() {
    BuildHull();
    AddViews();
    AddSeat();
  }

  /// Nobody boards it: it waits, held where it is, until a race starts it.
  BoatPhysics& BuildRacer() {
    // The same body, drive, spray and lamps as a boat to be boarded, but with no views and no
    // seat.
    BuildHull();
    body_.Need<RigidBody>().SetKinematic(true);
    return boat_;
  }

 private:
  void BuildHull() {
    // Replaces the whole BoatTuning part of the component in one go, so it has to come before the
    // single fields set below and in AddViews, or it could overwrite them.
    static_cast<BoatTuning&>(boat_) = design_.Tuning;
    auto& rigid = body_.Need<RigidBody>();
    rigid.Drag = rigid.AngularDrag = 0;  // the boat damps itself
    // So that a full rudder under way settles into the turn rate asked for.
    const float yaw_damping = boat_.waterAngularDrag.y * boat_.dragCoefAngularY / Time::kStep;
    // At a steady turn the steering torque equals the damping: inertia times radians a second
    // times damping a second. With an inertia of 1000, 40 degrees (0.698 radians) and a damping of
    // 2, that makes about 1396.
    boat_.steerPower = rigid.Inertia().y * Radians(design_.TurnRate) * yaw_damping;
    boat_.coefRealVitesse = 3.6f;

    AddHullCollider();
    AddDrive();
    AddSpray();
    AddLamps();
  }

  // Full extents, not halves. A half beam of 1.2, a draught of 0.4, a freeboard of 0.8 and a
  // length of 6 give {2.4, 1.2, 6}. It is static because the constructor calls it while the rig is
  // still being initialised.
  static Vec3 Bulk(const BoatDesign& design) {
    return {2 * design.HalfBeam(), design.Draught() + design.Freeboard(), design.Length()};
  }

  void AddHullCollider() {
    const BodyShape& shape = design_.Hull;
    // A catamaran's hull at x = 1.5 gets colliders at 1.5 and -1.5, and a hull on the middle line
    // gets one. Just the position is mirrored; both take the same points.
    for (const float side : shape.At.x > 0 ? std::vector{1.0f, -1.0f} : std::vector{1.0f}) {
      auto& hull = body_.AddChild("Hull", shape.At * Vec3(side, 1, 1)).Add<HullCollider>();
      // Taken straight from the stations, without the smoothing that BodyShape::Rings adds, so the
      // collider is plainer than the hull that is drawn.
      for (const Path& ring : BodySections(shape.Stations, 8)) {
        std::ranges::copy(ring, std::back_inserter(hull.Points));
      }
    }
  }

  void AddDrive() {
    const DriveDesign& drive = design_.Drive;
    // PartsOf names a part "Motor" for an outboard alone. For the other drives an empty object at
    // the mount stands in, so that the engine's loop has a place to sound from.
    Object* motor = frame_.FindChild("Motor");
    if (!motor) motor = &frame_.AddChild("Motor", drive.At);
    AddLoop(*motor, BoatEngineLoop(drive)).Pitch = design_.Tuning.motorSoundPitchLimit.x;

    // Measured from the waterline, not from the mount: an outboard of size 1.2 throws its wash
    // from 0.9 down, the other drives from 0.1.
    const float beneath = drive.Kind == DriveKind::Outboard ? -0.75f * drive.Size : -0.1f;
    Object& wash = body_.AddChild("MotorWaterEject", Vec3(0, beneath, design_.SternZ()),
                                  AngleAxis(180, kUp) * AngleAxis(-20, kRight));
    wash.Add<ParticleSystem>(Ready(HullSpray(0.3f + 0.1f * design_.HalfBeam())));

    // The part has to exist under this name, as the result is used without a test. PartsOf adds it
    // on the same condition.
    if (design_.Scanner) frame_.FindChild("Scanner")->Add<rotate>().axis = {0, 120, 0};
  }

  void AddSpray() {
    Object& effects = body_.AddChild("Water Effects");
    const float beam = design_.HalfBeam();
    // Three tenths of the length aft of the tip: a bow at z = 3 on a boat 6 long puts the spray at
    // 1.2.
    const float bow = design_.BowZ() - 0.3f * design_.Length();
    for (const float side : {-1.0f, 1.0f}) {
      // Thrown out and back off the bow.
      const Quat out = AngleAxis(side * 110, kUp) * AngleAxis(-35, kRight);
      effects.AddChild(side < 0 ? "LeftWaterEject" : "RightWaterEject", {side * beam, 0, bow}, out)
          .Add<ParticleSystem>(Ready(HullSpray(0.35f + 0.15f * beam)));
    }
    effects.AddChild("WaterDrag", {0, 0, design_.SternZ()})
        .Add<ParticleSystem>(Ready(Wake(0.6f * beam)));
    // The stern lies at a negative z, so this turns it into a distance: -3 becomes 3.
    boat_.waterDragEffectOffset = -design_.SternZ();

    Object& splash = effects.AddChild("WaterSplashWave");
    splash.Add<ParticleSystem>(Ready(Wake(1.4f * beam)));
    splash.Add<AudioSource>().Clip = VehicleSounds().Splash;
    for (int i = 1; i <= 4; ++i) {
      // Odd numbers stand on the left and even on the right; 1 and 2 are forward, 3 and 4 at the
      // stern.
      const Vec3 corner{(i % 2 ? -1.0f : 1.0f) * beam, 0, i <= 2 ? bow : design_.SternZ()};
      effects.AddChild("WaterSplashEject" + std::to_string(i), corner, FromEuler({-70, 0, 0}))
          .Add<ParticleSystem>(Ready(HullSpray(0.5f + 0.2f * beam)));
    }
  }

  // Red to port, green to starboard, white at the masthead; lit while the engine runs.
  void AddLamps() {
    Object& lights = frame_.AddChild("Lights");
    // The second station from the bow. It is there because ReadBodyShape refuses a body with fewer
    // than two.
    const BodyStation& bow = design_.Hull.Stations[1];
    const auto lamp = [&](Vec3 at, Color tint) {
      auto& flare = lights.AddChild("Lamp", at).Add<LensFlare>();
      flare.Tint = tint;
      flare.Radius = 0.25f + 0.02f * design_.Length();
    };
    lamp({bow.Width / 2, bow.Top + 0.05f, bow.Z}, Color::Hex(0x30ff70));
    lamp({-bow.Width / 2, bow.Top + 0.05f, bow.Z}, Color::Hex(0xff3028));
    lamp(design_.Mast, kWhite);
    // The lamps share one parent, so a single switch puts them all on or off.
    lights.SetActive(false);
  }

  void AddViews() {
    const float length = design_.Length();
    boat_.CAMERA_DistanceDefault = 5 + 0.9f * length;
    boat_.CAMERA_AngleDefault = 12;
    boat_.CAMERA_VectorUP = 0.6f + 0.5f * design_.Freeboard();
    boat_.CAMERA_maxAngleCamFollowPitch = {3, -3};
    boat_.CAMERA_NEARCLIP = 1;
    // To the left, above and behind, in proportion to the length: 6 gives (-5.4, 1.8, -3). Looking
    // along -beside points the view back at the body's origin.
    const Vec3 beside = length * Vec3(-0.9f, 0.3f, -0.5f);
    // The forward view hangs from the hull and so follows any movement of its own within the body;
    // the other two follow the body.
    boat_.CameraPostions = {body_.AddChild("Chase"),
                            hull_.AddChild("ForwardView", design_.Eye, FromEuler({3, 0, 0})),
                            body_.AddChild("SideView", beside, LookRotation(-beside))};
  }

  // Boarded from the jetty alongside, with no walk: between the two is water.
  void AddSeat() {
    // The door stands 0.8 clear of the left side, level with the seat: a half beam of 1.2 puts it
    // at x = -2.
    const BoardingLayout layout{.Door = {-design_.HalfBeam() - 0.8f, 0, design_.Seat.z},
                                .Center = kZero,
                                .Reach = kBoardingReach,
                                .Afloat = true};
    AddBoardingPoint<InteractionBoat>(boat_, layout, hull_.AddChild("Seat", design_.Seat));
  }

  const BoatDesign& design_;
  Object& body_;
  Object& hull_;
  Object& frame_;
  BoatPhysics& boat_;
};

}  // namespace

void BuildBoat(Object& root, Config::BoatEnum id) { BoatRig(root, id).Build(); }

// The rig itself is gone when this returns. The reference stays good because the component belongs
// to the body under `root`.
BoatPhysics& BuildRacingBoat(Object& root, Config::BoatEnum id) {
  return BoatRig(root, id).BuildRacer();
}

}  // namespace vandrel
