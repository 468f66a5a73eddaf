#include "content/vehicles/cars/car_shapes.h"

#include "content/vehicles/body_skin.h"

namespace vandrel {
namespace {

constexpr float kDoorProud = 0.008f;     ///< metres that a shut door stands off the body
constexpr float kDoorThickness = 0.05f;  ///< metres
constexpr float kSeam = 0.014f;          ///< metres of dark gap round a door
constexpr int kWheelSides = 14;          ///< round at the chase view's distance
constexpr Color kHeadGlow = Color::Hex(0xfff6da);
constexpr Color kTailGlow = Color::Hex(0xd0231c);

void Append(MeshBuilder& mesh, const MeshBuilder& piece, Vec3 where) {
  mesh.Append(piece);
  if (where.x > 0) mesh.Append(Mirrored(piece));
}

/// A shell cut from the right side of the body's skin over the door, standing `proud` of it,
/// and `grow` larger all round.
Sections DoorShell(const CarDesign& design, const BodySkin& skin, float proud, float grow) {
  constexpr int kAlong = 4, kDown = 3;
  const CarDoorShape& door = design.Door;
  Sections shell;
  for (int i = 0; i <= kAlong; ++i) {
    const float z = Lerp(door.Front + grow, door.Back - grow, static_cast<float>(i) / kAlong);
    Path& ring = shell.emplace_back();
    for (int j = 0; j <= kDown; ++j) {
      const float y = Lerp(door.Window + grow, door.Bottom - grow, static_cast<float>(j) / kDown);
      ring.push_back(skin.Side(z, y) + kRight * proud);
    }
    for (int j = kDown; j >= 0; --j) ring.push_back(ring[j] - kRight * kDoorThickness);
  }
  return shell;
}

/// The driver's door, seen on the right, up to the sill, moulded to the body so that shut it lies
/// flush. The body's glass is its window.
MeshBuilder SculptDoor(const CarDesign& design, const BodySkin& skin) {
  MeshBuilder mesh;
  mesh.Paint(design.Body.Paint).Loft(DoorShell(design, skin, kDoorProud, 0));
  const CarDoorShape& door = design.Door;
  const Vec3 handle = skin.Side(door.Back + 0.16f, door.Window - 0.1f);
  mesh.Paint(kDarkMetal).BevelledBox(handle + kRight * 0.012f, {0.02f, 0.035f, 0.14f}, 0.008f);
  return mesh;
}

/// The dark gap round a shut door, which is the doorway once it opens.
MeshBuilder SculptDoorway(const CarDesign& design, const BodySkin& skin) {
  MeshBuilder mesh;
  mesh.Paint(kDarkMetal).Loft(DoorShell(design, skin, kDoorProud / 2, kSeam));
  return mesh;
}

/// A lens `half` as wide and high as it is, moulded to the nose or the tail round `at`.
Sections LensShell(const BodySkin& skin, Vec3 at, Vec2 half, bool front, float proud) {
  constexpr int kAcross = 3;
  const Vec3 out = front ? kForward : -kForward;
  Sections lens;
  for (int i = 0; i <= kAcross; ++i) {
    const float x = at.x + half.x * Lerp(-1, 1, static_cast<float>(i) / kAcross);
    const float tall = i == 0 || i == kAcross ? 0.6f * half.y : half.y;  // its corners rounded off
    Path& ring = lens.emplace_back();
    for (const float y : {at.y + tall, at.y, at.y - tall}) {
      ring.push_back(skin.End({x, y}, front) + out * proud);
    }
    for (int j = 2; j >= 0; --j) ring.push_back(ring[j] - out * 0.04f);
  }
  return lens;
}

/// A lamp in its dark bezel, moulded to the body's nose or tail: the right one and its twin. One
/// that stands clear of the body's end, on a bed of its own, has a housing of its own.
void AddLamps(MeshBuilder& mesh, const CarDesign& design, const BodySkin& skin, bool front) {
  constexpr float kOnTheEnd = 0.3f;  ///< metres from the body's end
  const Vec3 at = front ? design.HeadLamp : design.TailLamp;
  const Vec2 half{0.13f, 0.055f};
  const Color glow = front ? kHeadGlow : kTailGlow;
  MeshBuilder lamp;
  if (std::abs(at.z - (front ? skin.Nose() : skin.Tail())) < kOnTheEnd) {
    lamp.Paint(kDarkMetal).Loft(LensShell(skin, at, half + 0.025f, front, 0.016f));
    lamp.Paint(glow).Loft(LensShell(skin, at, half, front, 0.026f));
  } else {
    const Vec3 out = front ? kForward : -kForward;
    lamp.Paint(kDarkMetal).BevelledBox(at, {2 * half.x + 0.05f, 2 * half.y + 0.05f, 0.08f}, 0.02f);
    lamp.Paint(glow).Box(at + out * 0.04f, {2 * half.x, 2 * half.y, 0.01f});
  }
  mesh.Append(lamp).Append(Mirrored(lamp));
}

MeshBuilder SculptBody(const CarDesign& design, const BodySkin& skin) {
  MeshBuilder mesh = design.Body.Sculpt();
  for (const BodyShape& body : design.Bodies) Append(mesh, body.Sculpt(), body.At);
  for (const AirframeStrut& strut : design.Struts) {
    Append(mesh, SculptStrut(strut), strut.From + strut.To);
  }
  AddLamps(mesh, design, skin, true);
  AddLamps(mesh, design, skin, false);
  const MeshBuilder doorway = SculptDoorway(design, skin);
  mesh.Append(doorway).Append(Mirrored(doorway));
  mesh.Append(SculptDoor(design, skin));  // the passenger's, which does not open
  mesh.Paint(kDarkMetal).Cylinder(design.Exhaust, design.Exhaust - kForward * 0.2f, 0.05f, 8);
  return mesh;
}

/// A bumper's corner, or a wing mirror: what a hard side hit knocks off.
std::vector<ModelPart> Panels(const CarDesign& design, const BodySkin& skin) {
  const Vec3 root = skin.Side(design.Door.Front - 0.06f, design.Door.Window + 0.04f);
  const Vec3 mirror = root + Vec3(0.12f, 0.04f, -0.02f);
  const Color paint = design.Body.Paint;
  const auto wing_mirror = [=] {
    MeshBuilder mesh;
    mesh.Paint(kDarkMetal).Cylinder(root - kRight * 0.02f, mirror, 0.018f, 5);
    mesh.Paint(paint).BevelledBox(mirror, {0.16f, 0.1f, 0.08f}, 0.03f);
    mesh.Paint(kWindowGlass).Box(mirror - kForward * 0.045f, {0.12f, 0.07f, 0.01f});
    return mesh;
  };
  // Round the corners at the height of the body's lower edge, and back towards the wheels.
  const auto bumper = [&design, skin](bool front) {
    const BodyStation& end = front ? design.Body.Stations.front() : design.Body.Stations.back();
    const float axle = front ? design.Wheels.Front : design.Wheels.Rear;
    const float reach = std::abs((front ? skin.Nose() : skin.Tail()) - axle);
    return skin.Bumper(front, design.Body.At.y + end.Bottom + 0.1f,
                       std::max(0.2f, reach - design.Wheels.Radius - 0.1f),
                       design.Body.Paint.Shaded(0.92f));
  };
  const Vec3 front{0.5f * design.HalfWidth(), design.Body.Stations.front().Bottom, skin.Nose()};
  const Vec3 back{0.5f * design.HalfWidth(), design.Body.Stations.back().Bottom, skin.Tail()};
  std::vector<ModelPart> parts;
  for (const bool right : {true, false}) {
    const std::string name = right ? "PanelR" : "PanelL";
    const auto side = [right](const MeshBuilder& mesh) { return right ? mesh : Mirrored(mesh); };
    const Vec3 flip{right ? 1.0f : -1.0f, 1, 1};
    parts.push_back({name, [=] { return side(bumper(true)); }, {front * flip}});
    parts.push_back({name, [=] { return side(bumper(false)); }, {back * flip}});
    parts.push_back({name, [=] { return side(wing_mirror()); }, {mirror * flip}});
  }
  return parts;
}

}  // namespace

std::vector<ModelPart> PartsOf(const CarDesign& design) {
  const CarDoorShape& door = design.Door;
  const Vec3 hinge{-design.SideAt(door.Front), door.Bottom, door.Front};
  const BodySkin skin(design.Body);
  std::vector<ModelPart> parts{
      {"Body", [&design, skin] { return SculptBody(design, skin); }},
      {"DoorLeft", [&design, skin] { return Mirrored(SculptDoor(design, skin)); }, {hinge}},
  };
  std::ranges::move(Panels(design, skin), std::back_inserter(parts));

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
                         AddWheel(mesh, hub, wheels.Radius, wheels.Width, wheels.Rim, kWheelSides);
                         return mesh;
                       },
                       {hub}});
    }
  }
  return parts;
}

}  // namespace vandrel
