#include "content/traffic/traffic_design.h"

#include "content/vehicles/body_skin.h"

namespace vandrel {
namespace {

constexpr int kImposterSides = 6;
constexpr int kBoxyImposterSides = 8;    ///< for a body whose every station is boxy
constexpr float kArchClearance = 0.08f;  ///< metres between a tyre and its arch

std::vector<const BodyShape*> AllBodies(const TrafficCarDesign& design) {
  std::vector<const BodyShape*> bodies{&design.Body};
  if (design.Cabin) bodies.push_back(&*design.Cabin);
  for (const BodyShape& body : design.Bodies) bodies.push_back(&body);
  return bodies;
}

/// With its twin on the left, if it stands to the right.
MeshBuilder SculptPair(const BodyShape& body) {
  MeshBuilder mesh = body.Sculpt();
  if (body.At.x > 0) mesh.Append(Mirrored(mesh));
  return mesh;
}

/// Takes `from` off every face painted with it, for `to`.
void Repaint(MeshBuilder& mesh, Color from, Color to) {
  mesh.Tint([=](Vec3, Vec3, Color color) { return color == from ? to : color; });
}

Vec3 Hub(const TrafficCarDesign& design, size_t wheel) {
  const float x = (wheel % 2 == 0 ? -0.5f : 0.5f) * design.Wheels.Track;
  return {x, design.Wheels.Radius, design.Wheels.Axles.at(wheel / 2)};
}

/// A wheel, or a pair of narrower tyres in the width of one for a heavy load.
MeshBuilder SculptWheel(const TrafficCarDesign::WheelSet& wheels, Vec3 hub, bool twin) {
  const int tyres = twin ? 2 : 1;
  const float width = wheels.Width / static_cast<float>(tyres);
  MeshBuilder mesh;
  for (int tyre = 0; tyre < tyres; ++tyre) {
    const float x = (static_cast<float>(tyre) - 0.5f * static_cast<float>(tyres - 1)) * width;
    AddWheel(mesh, hub + kRight * x, wheels.Radius, 0.96f * width);
  }
  return mesh;
}

/// The point at (x, y) level with the foremost of the nose at the height y, or the hindmost of the
/// tail: on a rounded end, that is its middle, so the point is on the skin or clear of it.
Vec3 OnEnd(const BodySkin& skin, Vec2 point, bool front) {
  constexpr float kStep = 0.02f;  ///< metres
  const float end = front ? skin.Nose() : skin.Tail(), length = skin.Nose() - skin.Tail();
  for (float back = 0; back < length; back += kStep) {
    const float z = front ? end - back : end + back;
    if (skin.Side(z, point.y).x > 0) return {point, z};
  }
  return {point, end};
}

/// A mark for the far model: its outline laid flat on the side, the nose or the tail of a plain
/// body's `skin`, in a few triangles where spraying it would take hundreds. On a side it stands at
/// the outermost of its corners, so that the skin's curve does not show through it. `at` is where
/// the body stands.
void LayFlat(MeshBuilder& mesh, const BodySkin& skin, Vec3 at, const LiveryMark& mark) {
  constexpr float kProud = 0.02f;  ///< metres off the skin
  Path corners;
  Vec3 out = kRight;
  if (mark.View == DrawnFrom::Side) {
    float side = 0;
    for (const Vec2 corner : mark.Shape) {
      const Vec3 on = skin.Side(at.z + corner.x, at.y + corner.y);
      side = std::max(side, on.x);
      corners.push_back(on);
    }
    for (Vec3& corner : corners) corner.x = side + kProud;
  } else {
    const bool front = mark.Depth.y > 0;  // a mark on the tail reaches no further forward than it
    out = front ? kForward : -kForward;
    for (const Vec2 corner : mark.Shape) {
      corners.push_back(OnEnd(skin, Vec2(at) + corner, front) + out * kProud);
    }
  }
  Vec3 normal{0};  // the right-handed one, which points out when the corners run clockwise
  for (size_t i = 0; i < corners.size(); ++i) {
    normal += Cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  if (Dot(normal, out) < 0) std::ranges::reverse(corners);
  mesh.Paint(mark.Paint);
  if (mark.View == DrawnFrom::Side) {
    mesh.BothSides([&] { mesh.Polygon(corners); });
  } else {
    mesh.Polygon(corners);
  }
}

/// Bumpers moulded to the nose and the tail, and mirrors, which every car has.
void AddFittings(MeshBuilder& mesh, const TrafficCarDesign& design) {
  const BodySkin skin(design.Body);
  const auto& axles = design.Wheels.Axles;
  for (const bool front : {true, false}) {
    const BodyStation& end = front ? design.Body.Stations.front() : design.Body.Stations.back();
    const float room =
        std::abs((front ? skin.Nose() : skin.Tail()) - (front ? axles.front() : axles.back()));
    const MeshBuilder half =
        skin.Bumper(front, design.Body.At.y + end.Bottom + 0.1f,
                    std::max(0.2f, room - design.Wheels.Radius - 0.15f), design.Base);
    mesh.Append(half).Append(Mirrored(half));
  }
  const float top = std::ranges::max(design.Body.Stations, {}, &BodyStation::Top).Top;
  const float belt = design.Cabin ? design.Cabin->Stations.front().Bottom : 0.55f * top;
  const float front = design.Cabin ? design.Cabin->Stations.front().Z : skin.Nose() - 0.8f;
  const Vec3 root = skin.Side(front - 0.15f, belt);
  mesh.BothSides([&] {
    mesh.Paint(kDarkMetal).Cylinder(root, root + Vec3(0.1f, 0.1f, 0), 0.02f, 5);
    mesh.Paint(design.Base).BevelledBox(root + Vec3(0.12f, 0.12f, 0), {0.14f, 0.12f, 0.09f}, 0.02f);
  });
}

}  // namespace

Bounds TrafficCarDesign::Extent() const {
  // From the rings that the bodies are lofted through, which is quick: a car is built from it
  // each time one joins the road.
  Bounds bounds;
  for (const BodyShape* body : AllBodies(*this)) {
    for (const Path& ring : body->Rings()) {
      for (const Vec3 point : ring) {
        bounds.Add(body->At + point);
        bounds.Add(Mirrored(body->At + point));  // the twin of one that stands to the right
      }
    }
  }
  return bounds;
}

std::vector<TrafficCarDesign> ReadTrafficCars(const Table& table) {
  std::vector<TrafficCarDesign> designs;
  for (const Table& row : table.Rows()) {
    const PaintScheme palette(row["paints"]);
    const Table wheels = row["wheels"];
    TrafficCarDesign& design = designs.emplace_back(TrafficCarDesign{
        .Name = row["name"].As<std::string>(),
        .Mass = row["mass"].Float(300, 40'000),
        .MaxSpeed = row["max_speed"].Float(1, 60),
        .BrakeTorque = row["brake_torque"].Float(0, 20'000),
        .EngineHertz = row["sound"]["hertz"].Float(5, 200),
        .Base = row["paints"]["base"].As<Color>(),
        .Liveries = row["liveries"].ListOf<Color>(),
        .Wheels = {.Radius = wheels["radius"].Float(0.1f, 1.5f),
                   .Width = wheels["width"].Float(0.05f, 1),
                   .Track = wheels["track"].Float(0.5f, 3),
                   .Axles = wheels["axles"].ListOf<float>(),
                   .Twin = wheels.Or("twin", false)},
        .Body = ReadBodyShape(row["body"], palette),
        .Cabin =
            row.Has("cabin") ? std::optional(ReadBodyShape(row["cabin"], palette)) : std::nullopt,
        .Bodies = ReadEach(row, "bodies",
                           [&](const Table& entry) { return ReadBodyShape(entry, palette); }),
    });
    if (design.Liveries.empty()) row["liveries"].Refuse("one colour or more");
    const TrafficCarDesign::WheelSet& set = design.Wheels;
    const float arch = set.Radius + kArchClearance, inner = (set.Track - set.Width) / 2;
    CutArches(design.Body, set.Axles, set.Radius, arch, inner);
    for (BodyShape& body : design.Bodies) CutArches(body, set.Axles, set.Radius, arch, inner);
    if (design.Wheels.Axles.size() < 2 ||
        !std::ranges::is_sorted(design.Wheels.Axles, std::greater()))
      wheels["axles"].Refuse("two axles or more, from the front");
  }
  return designs;
}

VehicleModel DetailedTrafficModel(const TrafficCarDesign& design, Color livery) {
  std::vector<ModelPart> parts;
  parts.push_back({.Name = "Body", .Sculpt = [&design, livery] {
                     MeshBuilder mesh;
                     for (const BodyShape* body : AllBodies(design)) mesh.Append(SculptPair(*body));
                     AddFittings(mesh, design);
                     Repaint(mesh, design.Base, livery);
                     return mesh;
                   }});
  for (size_t wheel = 0; wheel < 2 * design.Wheels.Axles.size(); ++wheel) {
    const Vec3 hub = Hub(design, wheel);
    parts.push_back({.Name = "Wheel",
                     .Sculpt =
                         [&design, hub, wheel] {
                           return SculptWheel(design.Wheels, hub, design.Wheels.Twin && wheel >= 2);
                         },
                     .Pivot = {hub, kNoRotation}});
  }
  return VehicleModel(std::move(parts));
}

VehicleModel ImposterTrafficModel(const TrafficCarDesign& design, Color livery) {
  ModelPart imposter{
      .Name = "Imposter", .Sculpt = [&design, livery] {
        MeshBuilder mesh;
        for (const BodyShape* body : AllBodies(design)) {
          BodyShape plain = *body;
          const bool boxy = std::ranges::all_of(
              body->Stations, [](const BodyStation& cut) { return cut.UpperSquareness >= 4; });
          plain.Sides = std::min(body->Sides, boxy ? kBoxyImposterSides : kImposterSides);
          plain.Marks.clear();
          plain.Arches.clear();  // too small to see from so far
          if (design.Cabin && body == &*design.Cabin) plain.Paint = kWindowGlass;
          MeshBuilder marked = plain.Sculpt();
          const BodySkin skin(plain);
          for (const LiveryMark& mark : body->Marks) {
            if (mark.Far) LayFlat(marked, skin, plain.At, mark);
          }
          if (plain.At.x > 0) marked.Append(Mirrored(marked));
          mesh.Append(marked);
        }
        Repaint(mesh, design.Base, livery);
        mesh.Paint(kRubber);
        for (size_t wheel = 0; wheel < 2 * design.Wheels.Axles.size(); ++wheel) {
          const Vec3 hub = Hub(design, wheel), half = kRight * (design.Wheels.Width / 2);
          mesh.Cylinder(hub - half, hub + half, design.Wheels.Radius, kImposterSides);
        }
        return mesh;
      }};
  return VehicleModel({std::move(imposter)});
}

}  // namespace vandrel
