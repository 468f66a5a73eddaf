/*
 * Sculpts a boat's meshes from its design and lists them as named model parts. PartsOf decides
 * which parts there are: the hull, with all that is fixed baked into it, and then the glass and
 * the moving pieces that the design calls for. Moving pieces are sculpted round the origin and
 * shifted to their mounts, so that they can turn there. Each part holds a function that builds its
 * mesh when it is called, and those functions refer to the design rather than copy it, so the
 * design must outlive the list.
 */
#include "content/vehicles/boats/boat_shapes.h"

namespace vandrel {
namespace {

/// With its twin, when it stands to the right.
void Append(MeshBuilder& mesh, const MeshBuilder& piece, Vec3 where) {
  // `where` is only tested, never added, because the piece already stands in its place. One at x =
  // 1.2 gains a twin at -1.2; one at 0 stays single, or it would lie twice in the same spot.
  mesh.Append(piece);
  if (where.x > 0) mesh.Append(Mirrored(piece));
}

/// `blades` round the origin, which turn about z, each `length` long.
MeshBuilder SculptPropeller(int blades, float length) {
  MeshBuilder mesh;
  mesh.Paint(kBareMetal);
  for (int i = 0; i < blades; ++i) {
    // Three blades stand at 0, 120 and 240 degrees. The second turn acts inside the first, so it
    // twists each blade about its own length. Push and Pop keep one blade's turns from adding to
    // the next.
    mesh.Push().Turn({0, 0, 360.0f * i / blades}).Turn({0, 25, 0});
    // Centred at 0.58 and 0.84 long, the blade's tip comes to 0.58 + 0.42 = 1.0 times `length`.
    mesh.BevelledBox({0, 0.58f * length, 0}, {0.3f * length, 0.84f * length, 0.03f * length},
                     0.012f * length);
    mesh.Pop();
  }
  mesh.Paint(kDarkMetal).Cone({0, 0, -0.2f * length}, {0, 0, 0.3f * length}, 0.14f * length, 0, 8);
  return mesh;
}

/// Hung on the transom from its mount, cowl above and leg down into the water.
MeshBuilder SculptOutboard(const DriveDesign& drive) {
  const float h = drive.Size;
  BodyShape cowl{.Stations = {{0.05f * h, 0.2f * h, 0.05f * h, 0.3f * h, 3, 3},
                              {-0.05f * h, 0.34f * h, -0.02f * h, 0.44f * h, 4, 3},
                              {-0.35f * h, 0.34f * h, 0, 0.42f * h, 4, 3},
                              {-0.45f * h, 0.18f * h, 0.08f * h, 0.3f * h, 3, 3}},
                 .Sides = 10,
                 .Paint = drive.Paint};
  MeshBuilder mesh = cowl.Sculpt();
  mesh.Paint(kDarkMetal)
      .Box({0, -0.3f * h, -0.18f * h}, {0.1f * h, 0.7f * h, 0.16f * h})
      .Box({0, -0.63f * h, -0.2f * h}, {0.32f * h, 0.02f * h, 0.26f * h})
      .Cylinder({0, -0.78f * h, -0.08f * h}, {0, -0.78f * h, -0.3f * h}, 0.06f * h, 8);
  // The hub reaches 0.3 * 0.16 h = 0.048 h forward of this point, to -0.282 h, and so runs into
  // the housing that ends at -0.3 h and leaves no gap.
  mesh.Push().Move({0, -0.78f * h, -0.33f * h});
  mesh.Append(SculptPropeller(3, 0.16f * h)).Pop();
  return mesh;
}

/// What drives it that does not move: a nozzle, a shaft and rudder, or a fan's cage and engine.
MeshBuilder SculptFixedDrive(const BoatDesign& design) {
  const DriveDesign& drive = design.Drive;
  const Vec3 at = drive.At;
  const float s = drive.Size;
  MeshBuilder mesh;
  switch (drive.Kind) {
    // Nothing here is fixed: the whole motor turns with the rudder, so PartsOf makes it a part of
    // its own.
    case DriveKind::Outboard:
      break;
    case DriveKind::Jet:
      mesh.Paint(kDarkMetal)
          .Lathe(
              at, -kForward,
              {{0.16f * s, 0}, {0.16f * s, 0.12f * s}, {0.1f * s, 0.3f * s}, {0.08f * s, 0.3f * s}},
              10);
      break;
    case DriveKind::Inboard: {
      // The shaft slopes down and aft to this point, and the rudder stands behind it. This
      // propeller is baked into the hull's mesh and so does not spin.
      const Vec3 prop = at + Vec3(0, -0.1f * s, -0.1f * s);
      mesh.Paint(kBareMetal).Cylinder(prop + Vec3(0, 0.25f * s, 1.1f * s), prop, 0.04f * s, 6);
      mesh.Append(MeshBuilder().Push().Move(prop).Append(SculptPropeller(3, 0.3f * s)));
      mesh.Paint(kDarkMetal)
          .Box(prop + Vec3(0, 0.05f * s, -0.35f * s), {0.04f, 0.6f * s, 0.4f * s});
      break;
    }
    // The blades are left out, as PartsOf adds them as the part "Fan". The cage's rings are 1.08
    // times the size, which clears blades of radius 1 by 0.08 less the thickness of the tube.
    case DriveKind::Fan: {
      // The engine on its stand, and the cage round the fan.
      mesh.Paint(drive.Paint).BevelledBox(at + Vec3(0, 0, 0.45f), {0.55f, 0.5f, 0.8f}, 0.08f);
      mesh.Paint(kDarkMetal)
          .Cylinder(at + Vec3(0.25f, -0.2f, 0.4f), {0.25f, design.Freeboard(), at.z + 0.4f}, 0.05f,
                    5)
          .Cylinder(at + Vec3(-0.25f, -0.2f, 0.4f), {-0.25f, design.Freeboard(), at.z + 0.4f},
                    0.05f, 5);
      mesh.Paint(kBareMetal).Torus(at - kForward * 0.1f, kForward, 1.08f * s, 0.035f, 28, 5);
      mesh.Torus(at - kForward * 0.35f, kForward, 1.08f * s, 0.03f, 28, 5);
      for (int i = 0; i < 8; ++i) {
        // Runs from the hub's axis to the rim. The first cylinder is a spoke of the after ring;
        // the second joins the two rings at the same angle.
        const Vec3 spoke = AngleAxis(22.5f + 45.0f * i, kForward) * kUp * (1.08f * s);
        mesh.Cylinder(at - kForward * 0.35f, at - kForward * 0.35f + spoke, 0.015f, 4);
        mesh.Cylinder(at - kForward * 0.1f + spoke, at - kForward * 0.35f + spoke, 0.02f, 4);
      }
      mesh.Paint(kDarkMetal).Box(at + Vec3(0, 0, -0.75f), {0.05f, 1.6f * s, 0.9f});  // rudder
      break;
    }
  }
  return mesh;
}

MeshBuilder SculptHull(const BoatDesign& design) {
  MeshBuilder mesh;
  Append(mesh, design.Hull.Sculpt(), design.Hull.At);  // a catamaran's hulls are twins
  for (const BodyShape& body : design.Bodies) Append(mesh, body.Sculpt(), body.At);
  for (const AirframeStrut& rail : design.Rails) {
    // The sum of the ends is positive when the rail's middle lies to the right. One that crosses
    // from x = -1 to x = 1 sums to 0 and is not doubled.
    Append(mesh, SculptStrut(rail), rail.From + rail.To);
  }
  const Vec3 mast = design.Mast;
  mesh.Paint(kBareMetal).Cylinder(mast - kUp * 0.5f, mast, 0.025f, 5);
  return mesh.Append(SculptFixedDrive(design));
}

MeshBuilder SculptGlass(const BoatDesign& design) {
  MeshBuilder mesh;
  for (const BodyShape& pane : design.Glass) Append(mesh, SculptCanopy(pane), pane.At);
  return mesh;
}

// The origin is where the bar meets its pedestal, on the axis that it turns about. The pedestal
// turns with it, which hardly shows as it is nearly round.
MeshBuilder SculptScanner() {
  return MeshBuilder()
      .Paint(Color::Hex(0xf2f3f5))
      .Cylinder({0, -0.25f, 0}, {0, 0, 0}, 0.12f, 8)
      .BevelledBox({0, 0.06f, 0}, {1.5f, 0.1f, 0.16f}, 0.03f);
}

}  // namespace

std::vector<ModelPart> PartsOf(const BoatDesign& design) {
  std::vector<ModelPart> parts{{"Hull", [&] { return SculptHull(design); }}};
  if (!design.Glass.empty()) {
    parts.push_back({.Name = "Glass",
                     .Sculpt = [&] { return SculptGlass(design); },
                     .Parent = "Hull",
                     .Surface = PartFinish::ClearGlass});
  }
  // This must stay a reference into the design. The functions below capture it and may run after
  // PartsOf has returned, when a local copy would be gone.
  const DriveDesign& drive = design.Drive;
  if (drive.Kind == DriveKind::Outboard) {
    parts.push_back(
        {"Motor",
         [&] { return MeshBuilder().Push().Move(drive.At).Append(SculptOutboard(drive)); },
         {drive.At}});
  }
  if (drive.Kind == DriveKind::Fan) {
    parts.push_back(
        {"Fan",
         [&] { return MeshBuilder().Push().Move(drive.At).Append(SculptPropeller(2, drive.Size)); },
         {drive.At}});
  }
  if (design.Scanner) {
    parts.push_back(
        {"Scanner",
         [&] { return MeshBuilder().Push().Move(*design.Scanner).Append(SculptScanner()); },
         {*design.Scanner}});
  }
  return parts;
}

}  // namespace vandrel
