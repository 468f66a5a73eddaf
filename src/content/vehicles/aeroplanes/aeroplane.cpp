/*
 * Gives the game its aeroplanes as models and as shelf entries, all drawn from one fleet read from
 * a table. A model is a Stance holding a Frame that holds the parts, and the parts must be in the
 * frame before the legs, blades, blurs and flames are looked up by name.
 */
#include "content/vehicles/aeroplanes/aeroplane.h"

#include "content/vehicles/aeroplanes/aeroplane_parts.h"
#include "content/vehicles/fleet.h"
#include "platform/animation.h"

namespace vandrel {
namespace {

constexpr float kGearSeconds = 2;

// If reading throws, the static stays unset and the next call tries again.
const Fleet<AeroplaneDesign, Config::AircraftEnum>& TheFleet() {
  static const Fleet<AeroplaneDesign, Config::AircraftEnum> fleet(
      ReadAeroplanes(Table::Load("vehicles/aeroplanes.json")));
  return fleet;
}

/// The nose leg folds back and the others inwards. Each shrinks away as it goes in, since the
/// airframe has no wells to take it.
Animator& AddRetraction(Object& frame) {
  // The clip runs from stowed to down, so raising plays it backwards: a leg keeps its full size
  // for the first second, and does most of its shrinking in the last 0.24 s.
  AnimationClip lowering{.Length = kGearSeconds, .Curves = {{"Down", {{0, 0}, {kGearSeconds, 1}}}}};
  for (const Ref<Object>& leg : PartsNamed(frame, "Leg")) {
    const float x = leg->Parent()->LocalPosition().x;
    // The sign mirrors the fold, so that legs on either side both swing towards the middle.
    const Vec3 folded = x == 0 ? Vec3(100, 0, 0) : Vec3(0, 0, -100 * Sign(x));
    lowering.Joints.push_back(
        {.Name = leg->Name(),
         .Rotation = {{0, folded}, {kGearSeconds, kZero}},
         .Scale = {
             {0, Vec3(0.01f)}, {0.12f * kGearSeconds, Vec3(0.7f)}, {kGearSeconds / 2, Vec3(1)}}});
  }
  return frame.Add<Animator>(
      AnimationGraph({.States = {{.Name = "GearOn", .Clip = lowering, .SpeedBy = "SpeedGear"}},
                      .Floats = {{"Down", 1}}}));
}

}  // namespace

const AeroplaneDesign& DesignOf(Config::AircraftEnum id) { return TheFleet().DesignOf(id); }

AeroplaneModel AddAeroplaneModel(Object& parent, Config::AircraftEnum id) {
  const AeroplaneDesign& design = DesignOf(id);
  const VehicleModel& parts = TheFleet().ModelOf(id);

  Object& stance = parent.AddChild("Stance", StandingPivot(design.Gear));
  // Undoes the offset of the stance, so the frame starts level with the parent's origin and the
  // pitch set below turns it about the standing pivot, which stays put.
  Object& frame = stance.AddChild("Frame", -StandingPivot(design.Gear));
  parts.AddTo(frame);
  stance.SetLocalEuler({StandingPitch(design.Gear), 0, 0});
  return {.Parts = parts,
          .Stance = stance,
          .Frame = frame,
          .Gear = design.Tuning.hasAnimGear ? &AddRetraction(frame) : nullptr,
          .Blades = PartsNamed(frame, "Blades"),
          .Blurs = PartsNamed(frame, "Blur"),
          .Flames = PartsNamed(frame, "Flame")};
}

void PrepareAeroplanes() { TheFleet().Prepare(); }

void AddAeroplaneEntries(Object& shelf) {
  TheFleet().AddEntries<VehicleOneAirplane>(
      shelf, BuildAeroplane, AddAeroplaneModel,
      [](VehicleOneAirplane& entry, const AeroplaneDesign& design) {
        entry.isWater = design.IsSeaplane();
      });
}

}  // namespace vandrel
