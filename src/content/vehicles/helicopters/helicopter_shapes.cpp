/*
 * Sculpts the meshes of a helicopter from its design and lists them as named parts. PartsOf only
 * gathers closures, and a mesh is made when its closure is called; these hold the design by
 * reference, so it must stay alive and in place until then. Bodies, struts, surfaces and gear go
 * through Append, which adds the twin of what stands on the right. Rotors are sculpted round the
 * origin and then moved to their hubs, while the other parts are built where they stand.
 */
#include "content/vehicles/helicopters/helicopter_shapes.h"

namespace vandrel {
namespace {

constexpr float kFirstBlade = 72;  ///< degrees off the right side, so that none hides the boom
constexpr Color kBlade = Color::Hex(0x383d46);

/// Runs `add` once for each blade, turned so that it lies along +x.
void ForEachBlade(MeshBuilder& mesh, const RotorDesign& rotor, const std::function<void()>& add) {
  // The turns add up: 4 blades stand at 162, 252, 342 and 72 degrees. Push and Pop keep them from
  // reaching what is sculpted next.
  mesh.Push().Turn({0, kFirstBlade, 0});
  for (int i = 0; i < rotor.Blades; ++i) {
    mesh.Turn({0, 360.0f / rotor.Blades, 0});
    add();
  }
  mesh.Pop();
}

/// Round the origin, with its shaft along -y.
MeshBuilder SculptRotor(const RotorDesign& rotor) {
  const float radius = rotor.Radius, chord = rotor.Chord;
  // `along` is a fraction of the radius and `width` a factor on the chord: with radius 5 and chord
  // 0.3, cut(0.2, 1) lies 1 out and is 0.3 wide.
  const auto cut = [&](float along, float width) {
    return WingStation{{along * radius, 0, chord / 2}, width * chord, 0.14f, 0, 5};
  };
  const Sections blade =
      WingSections({cut(0.13f, 0.7f), cut(0.2f, 1), cut(0.9f, 1), cut(1, 0.8f)}, 2);
  // Band 2, the last stretch between the four cuts, runs from 0.9 of the radius to the tip.
  const auto paint = [](const LoftPanel& panel) {
    return std::optional(panel.Band == 2 ? kBladeTip : kBlade);
  };

  MeshBuilder mesh;
  ForEachBlade(mesh, rotor, [&] {
    mesh.Loft(blade, {.Paint = paint});
    mesh.Paint(kBareMetal).Cylinder(kZero, {0.15f * radius, 0, 0}, 0.17f * chord, 4);
  });
  const float hub = 0.75f * chord;
  mesh.Paint(kDarkMetal)
      .Lathe(kZero, kUp, {{hub, -0.3f * hub}, {hub, 0.3f * hub}, {0.4f * hub, 0.7f * hub}}, 8);
  if (rotor.Mast > 0) mesh.Paint(kBareMetal).Cylinder(kZero, -kUp * rotor.Mast, 0.4f * hub, 6);
  return mesh;
}

MeshBuilder SculptDisc(const RotorDesign& rotor) {
  // x is in fractions of the radius, y in steps of 0.004, and the last point repeats the first to
  // close the outline. The points at 0.89 and 0.92 lie on either side of 0.9, where the tip colour
  // starts, so the change of colour stays narrow.
  std::vector<Vec2> lens{{0.1f, -1}, {0.89f, -1}, {0.92f, -1}, {1, 0},
                         {0.92f, 1}, {0.89f, 1},  {0.1f, 1},   {0.1f, -1}};
  for (Vec2& point : lens) point *= Vec2(rotor.Radius, 0.004f);
  return MeshBuilder().Lathe(kZero, kUp, lens, 36).Tint([&](Vec3 position, Vec3, Color) {
    // The streak peaks where a blade stands and fades to nothing halfway to the next: with 4
    // blades, a turn of 0 gives an alpha of 0.25 and a turn of 45 gives 0.08. The cap of 6 leaves
    // each streak at least six of the 36 segments.
    const float turn = Degrees(std::atan2(-position.z, position.x)) - kFirstBlade;
    const float streak = 0.5f + 0.5f * std::cos(Radians(turn * std::min(rotor.Blades, 6)));
    const Color paint = Length(position) > 0.9f * rotor.Radius ? kBladeTip : kDarkMetal;
    return paint.WithAlpha(0.08f + 0.17f * streak * streak);
  });
}

// Makes the right half only; the caller mirrors it. The tube's centre line lies one tube radius
// above the ground, so that its underside rests on it.
MeshBuilder SculptSkid(const SkidDesign& skid, float ground) {
  constexpr float kTube = 0.055f;
  const float y = ground + kTube, front = skid.Ends.x, back = skid.Ends.y;
  MeshBuilder mesh;
  mesh.Smooth(75).Paint(skid.Paint);
  mesh.Tube({{skid.X, y, back},
             {skid.X, y, front - 0.3f},
             {skid.X, y + 0.07f, front},
             {skid.X, y + 0.25f, front + 0.25f}},
            kTube, 6);
  // For ends at 1.5 and -1 the cross tubes stand at z 0.825 and -0.6. Each stops at x 0, where its
  // mirrored half meets it.
  for (const float along : {0.27f, 0.84f}) {
    const float z = Lerp(front, back, along);
    mesh.Tube({{skid.X, y, z},
               {0.9f * skid.X, Lerp(y, skid.Top, 0.62f), z},
               {0.66f * skid.X, Lerp(y, skid.Top, 0.93f), z},
               {0, skid.Top, z}},
              0.9f * kTube, 6);
  }
  return mesh;
}

/// With its twin, when it stands to the right.
void Append(MeshBuilder& mesh, const MeshBuilder& piece, Vec3 where) {
  mesh.Append(piece);
  // A piece at exactly x 0 gets no twin, or it would be there twice.
  if (where.x > 0) mesh.Append(Mirrored(piece));
}

MeshBuilder SculptFuselage(const HelicopterDesign& design) {
  MeshBuilder mesh = design.Fuselage.Sculpt();
  for (const BodyShape& body : design.Bodies) Append(mesh, body.Sculpt(), body.At);
  for (const AirframeStrut& strut : design.Struts) {
    // The sum of both ends tells the side: a strut from x -1 to 1 gives 0 and stays single, one
    // from 0.2 to 0.8 is mirrored.
    Append(mesh, SculptStrut(strut), strut.From + strut.To);
  }
  return mesh;
}

/// The surfaces behind the cabin, or else all the others.
MeshBuilder SculptSurfaces(const HelicopterDesign& design, bool of_the_tail) {
  MeshBuilder mesh;
  for (const LiftingSurface& surface : design.Surfaces) {
    // With the tail at z -8 the border is -4: a root at -5 goes to the tail, one at -3 to the
    // fuselage. The two calls with true and false together take each surface once.
    if ((surface.Root().z < design.TailZ() / 2) != of_the_tail) continue;
    Append(mesh, surface.SculptFixed(), surface.Tip());
  }
  // The duct belongs to the tail part and so goes wherever that goes. Its inner edge at 1.03 of
  // the radius clears the blade tips.
  if (of_the_tail && design.TailRotor && design.TailRotor->Shroud) {
    const RotorDesign& fan = *design.TailRotor;
    const float r = fan.Radius;
    const std::vector<Vec2> duct{{1.03f * r, -0.14f}, {1.2f * r, -0.17f}, {1.6f * r, -0.05f},
                                 {1.6f * r, 0.05f},   {1.2f * r, 0.17f},  {1.03f * r, 0.14f},
                                 {1.03f * r, -0.14f}};
    mesh.Paint(*fan.Shroud).Lathe(fan.At, kRight, duct, 14);
  }
  return mesh;
}

MeshBuilder SculptGear(const HelicopterDesign& design) {
  MeshBuilder mesh;
  // kRight serves only as a position with x above 0, which makes Append add the other skid.
  if (design.Skids) Append(mesh, SculptSkid(*design.Skids, design.Ground), kRight);
  for (const GearLeg& leg : design.Legs) {
    // Foot.y is a z, and the hub stands one wheel radius above the ground.
    const Vec3 hub{leg.Foot.x, design.Ground + leg.Radius, leg.Foot.y};
    Append(mesh, SculptLegStrut(leg, hub).Append(SculptLegWheels(leg, hub)), hub);
  }
  return mesh;
}

/// `lean` turns its shaft from the vertical.
void AddRotor(std::vector<ModelPart>& parts, const char* name, const RotorDesign& rotor,
              Vec3 lean) {
  // The turn is applied inside the move, so the rotor leans about its own hub.
  const auto placed = [&rotor, lean](MeshBuilder (*sculpt)(const RotorDesign&)) {
    return [&rotor, lean, sculpt] {
      return MeshBuilder().Push().Move(rotor.At).Turn(lean).Append(sculpt(rotor)).Pop();
    };
  };
  parts.push_back({name, placed(SculptRotor), {rotor.At}, "", PartFinish::Paintwork, true});
  parts.push_back({"Blur", placed(SculptDisc), {rotor.At}, name, PartFinish::Blur, true});
}

}  // namespace

std::vector<ModelPart> PartsOf(const HelicopterDesign& design) {
  std::vector<ModelPart> parts{
      {"Fuselage", [&] { return SculptFuselage(design).Append(SculptSurfaces(design, false)); }},
      {"Tail", [&] { return SculptSurfaces(design, true); }, {kForward * design.TailZ()}},
      {"Gear", [&] { return SculptGear(design); }}};
  if (design.Canopy) {
    parts.push_back({.Name = "Canopy",
                     .Sculpt = [&] { return SculptCanopy(*design.Canopy); },
                     .Parent = "Fuselage",
                     .Surface = PartFinish::ClearGlass});
  }
  for (const RotorDesign& rotor : design.Rotors) AddRotor(parts, "MainRotor", rotor, kZero);
  if (design.TailRotor) {
    // On the right this leans by -90 degrees about z, which takes the rotor's up to +x and its
    // shaft in towards the boom; on the left the sign flips.
    AddRotor(parts, "TailRotor", *design.TailRotor, {0, 0, -90 * Sign(design.TailRotor->At.x)});
  }
  return parts;
}

// Starts at the same blade angle as SculptRotor, so the shadow lies under the blades. Each strip
// begins 1 metre from the hub and is wider than the blade: a chord of 0.3 gives 0.36.
MeshBuilder SculptRotorShadow(const RotorDesign& rotor) {
  const float half = 0.6f * rotor.Chord;
  MeshBuilder mesh;
  ForEachBlade(mesh, rotor, [&] {
    mesh.Polygon({{1, 0, -half}, {1, 0, half}, {rotor.Radius, 0, half}, {rotor.Radius, 0, -half}});
  });
  return mesh;
}

}  // namespace vandrel
