#include "content/vehicles/cars/car_shapes.h"

namespace vandrel {
namespace {

constexpr float kPanelSkin = 0.05f;  ///< how far a door stands proud of the body

void Append(MeshBuilder& mesh, const MeshBuilder& piece, Vec3 where) {
  mesh.Append(piece);
  if (where.x > 0) mesh.Append(Mirrored(piece));
}

/// A door on the right side, in the body's space, up to the sill: the body's glass is its window.
MeshBuilder SculptDoor(const CarDesign& design) {
  const CarDoorShape& door = design.Door;
  const float x = design.SideAt((door.Front + door.Back) / 2);
  const Outline sheet =
      Rounded(Rectangle({door.Back, door.Bottom}, {door.Front, door.Window}), 0.06f, 2);
  MeshBuilder mesh;
  mesh.Flat().Paint(design.Body.Paint).Extrude(DrawnFrom::Side, sheet, x - 0.02f, x + kPanelSkin);
  mesh.Paint(kDarkMetal)
      .Box({x + kPanelSkin, door.Window - 0.1f, door.Back + 0.15f}, {0.03f, 0.04f, 0.16f});
  return mesh;
}

MeshBuilder SculptBody(const CarDesign& design) {
  MeshBuilder mesh = design.Body.Sculpt();
  for (const BodyShape& body : design.Bodies) Append(mesh, body.Sculpt(), body.At);
  for (const AirframeStrut& strut : design.Struts) {
    Append(mesh, SculptStrut(strut), strut.From + strut.To);
  }
  mesh.Append(SculptDoor(design));  // the passenger's, which does not open

  const auto lamp = [&](Vec3 at, Color glow) {
    MeshBuilder one;
    one.Paint(glow).Sphere(at, 0.09f, 8);
    Append(mesh, one, at);
  };
  lamp(design.HeadLamp, Color::Hex(0xfff6da));
  lamp(design.TailLamp, Color::Hex(0xd0231c));
  mesh.Paint(kDarkMetal).Cylinder(design.Exhaust, design.Exhaust - kForward * 0.2f, 0.05f, 8);
  return mesh;
}

/// A bumper's corner, or a wing mirror: what a hard side hit knocks off.
std::vector<ModelPart> Panels(const CarDesign& design) {
  const BodyStation& nose = design.Body.Stations.front();
  const BodyStation& tail = design.Body.Stations.back();
  const float half = design.HalfWidth();
  const Vec3 front{0.45f * half, nose.Bottom + 0.12f, design.NoseZ() + 0.05f};
  const Vec3 back{0.45f * half, tail.Bottom + 0.12f, design.TailZ() - 0.05f};
  const Vec3 mirror{design.SideAt(design.Door.Front) + 0.12f, design.Door.Window + 0.05f,
                    design.Door.Front - 0.05f};
  const Color paint = design.Body.Paint;
  const auto bumper = [=](Vec3 at) {
    return [=] {
      MeshBuilder mesh;
      mesh.Paint(kDarkMetal).BevelledBox(at, {0.9f * half, 0.16f, 0.14f}, 0.05f);
      return mesh;
    };
  };
  const auto wing_mirror = [=](Vec3 at) {
    return [=] {
      MeshBuilder mesh;
      mesh.Paint(paint).BevelledBox(at, {0.16f, 0.11f, 0.08f}, 0.03f);
      mesh.Paint(kWindowGlass).Box(at - kForward * 0.045f, {0.12f, 0.08f, 0.01f});
      return mesh;
    };
  };
  std::vector<ModelPart> parts;
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 flip{side, 1, 1};
    const std::string name = side > 0 ? "PanelR" : "PanelL";
    for (const Vec3 at : {front * flip, back * flip}) {
      parts.push_back({name, bumper(at), {at}});
    }
    parts.push_back({name, wing_mirror(mirror * flip), {mirror * flip}});
  }
  return parts;
}

}  // namespace

std::vector<ModelPart> PartsOf(const CarDesign& design) {
  const CarDoorShape& door = design.Door;
  const Vec3 hinge{-design.SideAt(door.Front), door.Bottom, door.Front};
  std::vector<ModelPart> parts{
      {"Body", [&] { return SculptBody(design); }},
      {"DoorLeft", [&] { return Mirrored(SculptDoor(design)); }, {hinge}},
  };
  std::ranges::move(Panels(design), std::back_inserter(parts));

  const Vec3 steering = design.Seat + Vec3(0, 0.55f, 0.45f);
  parts.push_back({"Steering",
                   [steering] {
                     MeshBuilder mesh;
                     mesh.Paint(kDarkMetal).Torus(steering, kForward, 0.17f, 0.02f, 12, 4);
                     return mesh;
                   },
                   {steering}});

  // Out of the tailpipe while boosting: orange at the pipe, fading to blue at its tip.
  const Vec3 pipe = design.Exhaust - kForward * 0.2f;
  parts.push_back({.Name = "Flame",
                   .Sculpt =
                       [pipe] {
                         constexpr float kLength = 0.6f;
                         MeshBuilder mesh;
                         mesh.Cone(pipe, pipe - kForward * kLength, 0.07f, 0, 8)
                             .Cone(pipe, pipe - kForward * (kLength * 0.55f), 0.045f, 0, 8);
                         return mesh.Tint([&](Vec3 position, Vec3, Color) {
                           const float along = (pipe.z - position.z) / kLength;
                           return Lerp(Color::Hex(0xffb347), Color::Hex(0x3f6cff), along)
                               .WithAlpha(0.7f * (1 - along));
                         });
                       },
                   .Pivot = {pipe},
                   .Surface = PartFinish::Flame,
                   .Hidden = true});

  const CarWheels& wheels = design.Wheels;
  for (const float z : {wheels.Front, wheels.Rear}) {
    for (const float x : {-wheels.Track, wheels.Track}) {
      const Vec3 hub{x, 0, z};
      parts.push_back({"Wheel",
                       [&wheels, hub] {
                         MeshBuilder mesh;
                         AddWheel(mesh, hub, wheels.Radius, wheels.Width, wheels.Rim);
                         return mesh;
                       },
                       {hub}});
    }
  }
  return parts;
}

}  // namespace vandrel
