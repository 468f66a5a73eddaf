/*
 * Breaks an aeroplane's design down into named model parts, each with a sculptor, a pivot and
 * often a parent. PartList does all its work in its constructor: it describes the middle and the
 * right side, and repeats what is paired as a mirrored left. Sculptors hold references into the
 * design, which must outlive the parts. HubOf places the wheels for both the parts and the
 * standing pitch, so that the two agree.
 */
#include "content/vehicles/aeroplanes/aeroplane_parts.h"

#include "content/vehicles/aeroplanes/aeroplane_fittings.h"

namespace vandrel {
namespace {

// A wheel's centre is a radius above the ground: with Ground at -1.2 and a radius of 0.3 it is at
// -0.9. A tail wheel hangs 2.5 radii below its hinge instead, since its tail is off the ground
// while the aeroplane is level.
Vec3 HubOf(const Undercarriage& gear, size_t index) {
  const GearLeg& leg = gear.Legs[index];
  const bool is_tail_wheel = index == 0 && gear.Type == Undercarriage::Kind::Tailwheel;
  const float y = is_tail_wheel ? leg.Top.y - 2.5f * leg.Radius : gear.Ground + leg.Radius;
  return {leg.Foot.x, y, leg.Foot.y};
}

/// The pods, struts and engines that stand on the middle line, or else those to the right of it.
MeshBuilder SculptAttachments(const AeroplaneDesign& design, bool to_the_right) {
  const auto belongs = [&](Vec3 point) { return (point.x > 0) == to_the_right; };
  MeshBuilder mesh;
  for (const BodyShape& body : design.Bodies) {
    if (belongs(body.At)) mesh.Append(body.Sculpt());
  }
  for (const LiftingSurface& strake : design.Strakes) {
    if (belongs(strake.Tip())) mesh.Append(strake.SculptFixed());
  }
  for (const Powerplant& engine : design.Engines) {
    if (belongs(engine.At)) mesh.Append(SculptEngine(engine));
  }
  for (const AirframeStrut& strut : design.Struts) {
    // The sum has the sign of the strut's midpoint, so one that runs from x = -1 to x = 1 counts
    // as on the middle line.
    if (belongs(strut.From + strut.To)) mesh.Append(SculptStrut(strut));
  }
  return mesh;
}

class PartList {
 public:
  // The order matters to those who look parts up by name: the right side is added before the left,
  // and wings, fins and legs follow the order of the design.
  explicit PartList(const AeroplaneDesign& design) : design_(design) {
    Add({"Fuselage",
         [&design] { return design.Fuselage.Sculpt().Append(SculptAttachments(design, false)); }});
    if (design.Canopy) {
      Add({"Canopy",
           [&design] { return SculptCanopy(*design.Canopy); },
           {},
           "Fuselage",
           PartFinish::ClearGlass});
    }
    AddMovingEngineParts("Fuselage", false);

    OnEachSide(true, [&] { AddWing(); });
    OnEachSide(true, [&] { AddSurface("Tailplane", "Elevator", design.Tailplane, kRight); });
    for (const LiftingSurface& fin : design.Fins) {
      OnEachSide(fin.Tip().x > 0, [&] { AddSurface("Fin", "Rudder", fin, kUp); });
    }
    for (size_t i = 0; i < design.Gear.Legs.size(); ++i) {
      OnEachSide(design.Gear.Legs[i].Foot.x > 0, [&] { AddLeg(i); });
    }
  }

  std::vector<ModelPart> Parts;

 private:
  // `add` must make its parts through Add, which reads left_ to know which side it is on. The flag
  // is cleared again so that the next part starts on the right.
  void OnEachSide(bool paired, const std::function<void()>& add) {
    add();
    left_ = true;
    if (paired) add();
    left_ = false;
  }

  /// Takes a part of the right side, and mirrors it while the left is being added.
  void Add(ModelPart part) {
    if (left_) {
      part.Sculpt = [right = part.Sculpt] { return Mirrored(right()); };
      // A mirror across the middle plane keeps a rotation's w and x and negates its y and z, so a
      // yaw of 30 degrees becomes one of -30.
      const Quat turn = part.Pivot.Rotation;
      part.Pivot = {Mirrored(part.Pivot.Position), {turn.w, turn.x, -turn.y, -turn.z}};
    }
    Parts.push_back(std::move(part));
  }

  void AddHinged(std::string name, std::string parent, const LiftingSurface& surface, Vec3 axis) {
    if (!surface.Hinged) return;
    const auto [inner, outer] = surface.Hinge();
    // The pivot sits at the hinge's inner end, turned so that `axis` lies along the hinge. A turn
    // about that local axis then follows a swept or tapered hinge line.
    Add({std::move(name),
         [&surface] { return surface.SculptHinged(); },
         {inner, FromToRotation(axis, outer - inner)},
         std::move(parent)});
  }

  void AddSurface(const char* name, const char* hinged, const LiftingSurface& surface, Vec3 axis) {
    Add({name, [&surface] { return surface.SculptFixed(); }, {surface.Root()}});
    AddHinged(hinged, name, surface, axis);
  }

  void AddWing() {
    // Refers to the design and not to this list, which is gone once PartsOf has returned.
    const auto sculpt = [&design = design_] {
      MeshBuilder mesh = SculptAttachments(design, true);
      for (const LiftingSurface& wing : design.Wings) mesh.Append(wing.SculptFixed());
      return mesh;
    };
    Add({"Wing", sculpt, {design_.Wings.front().Root()}});
    // All the wings are one part, but each hinged one has an aileron of its own. A biplane with
    // two gives right, right, left, left.
    for (const LiftingSurface& wing : design_.Wings) AddHinged("Aileron", "Wing", wing, kRight);
    AddMovingEngineParts("Wing", true);
  }

  void AddMovingEngineParts(const char* parent, bool to_the_right) {
    using enum Powerplant::Kind;
    for (const Powerplant& engine : design_.Engines) {
      // A fan's blades are sculpted with its cowl, so it adds nothing here.
      if ((engine.At.x > 0) != to_the_right || engine.Type == Fan) continue;
      const auto add = [&](const char* name, auto sculpt, PartFinish finish) {
        Add({name,
             [&engine, sculpt] { return sculpt(engine); },
             {engine.At},
             parent,
             finish,
             finish != PartFinish::Paintwork});
      };
      if (engine.Type == Nozzle) {
        add("Flame", SculptFlame, PartFinish::Flame);
      } else {
        add("Blades", SculptBlades, PartFinish::Paintwork);
        add("Blur", SculptBlur, PartFinish::Blur);
      }
    }
  }

  void AddLeg(size_t index) {
    const GearLeg& leg = design_.Gear.Legs[index];
    const Vec3 hub = HubOf(design_.Gear, index);
    // The count goes up for each side too: a nose leg and a pair of main legs become Leg0, Leg1
    // and Leg2. The wheels find their parent by this name, so it must be unique.
    const std::string name = fmt::format("Leg{}", legs_++);
    // Just a first leg ahead of the centre of mass steers, so a tail wheel is named "Wheels".
    const bool steers = index == 0 && leg.Foot.y > 0;
    Add({name, [&leg, hub] { return SculptLegStrut(leg, hub); }, {leg.Top}, "Fuselage"});
    Add({steers ? "Steering" : "Wheels",
         [&leg, hub] { return SculptLegWheels(leg, hub); },
         {hub},
         name});
  }

  const AeroplaneDesign& design_;
  bool left_ = false;
  int legs_ = 0;
};

}  // namespace

std::vector<ModelPart> PartsOf(const AeroplaneDesign& design) { return PartList(design).Parts; }

float StandingPitch(const Undercarriage& gear) {
  if (gear.Type != Undercarriage::Kind::Tailwheel) return 0;
  // Needs the tail wheel as leg 0 and a main wheel as leg 1. With the tail's hub 0.8 above the
  // main one and 5 behind, the tail sinks 9.1 degrees to bring them level. If its radius is 0.25
  // less, its hub must sink 2.8 more, which gives about -11.9.
  const Vec3 to_tail = HubOf(gear, 0) - StandingPivot(gear);
  const float drop = gear.Legs[1].Radius - gear.Legs[0].Radius;
  return -Degrees(std::atan2(to_tail.y, -to_tail.z) + std::asin(drop / Length(to_tail)));
}

Vec3 StandingPivot(const Undercarriage& gear) {
  // The product drops x, so the pivot is on the middle line between the main wheels.
  return gear.Type == Undercarriage::Kind::Tailwheel ? HubOf(gear, 1) * Vec3(0, 1, 1) : kZero;
}

}  // namespace vandrel
