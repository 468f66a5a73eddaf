#include "content/traffic/traffic_design.h"

namespace vandrel {
namespace {

constexpr int kImposterSides = 6;

std::vector<const BodyShape*> AllBodies(const TrafficCarDesign& design) {
  std::vector<const BodyShape*> bodies{&design.Body};
  if (design.Cabin) bodies.push_back(&*design.Cabin);
  for (const BodyShape& body : design.Bodies) bodies.push_back(&body);
  return bodies;
}

/// Takes `from` off every face painted with it, for `to`.
void Repaint(MeshBuilder& mesh, Color from, Color to) {
  mesh.Tint([=](Vec3, Vec3, Color color) { return color == from ? to : color; });
}

Vec3 Hub(const TrafficCarDesign& design, size_t wheel) {
  const float x = (wheel % 2 == 0 ? -0.5f : 0.5f) * design.Wheels.Track;
  return {x, design.Wheels.Radius, design.Wheels.Axles.at(wheel / 2)};
}

/// Bumpers and mirrors, which every car has.
void AddFittings(MeshBuilder& mesh, const TrafficCarDesign& design) {
  const Bounds extent = design.Body.Sculpt().Build().MeasureBounds();
  const float width = extent.Size().x * 0.96f;
  const Color trim = kDarkMetal;
  mesh.Paint(trim);
  mesh.BevelledBox({0, 0.42f, extent.Max.z - 0.04f}, {width, 0.18f, 0.16f}, 0.05f);
  mesh.BevelledBox({0, 0.44f, extent.Min.z + 0.04f}, {width, 0.18f, 0.16f}, 0.05f);
  const float belt = design.Cabin ? design.Cabin->Stations.front().Bottom : 1.5f;
  const float front = design.Cabin ? design.Cabin->Stations.front().Z : extent.Max.z - 0.8f;
  mesh.BothSides([&] {
    mesh.Paint(design.Base)
        .BevelledBox({width / 2 + 0.06f, belt + 0.12f, front - 0.15f}, {0.14f, 0.12f, 0.09f},
                     0.02f);
  });
}

}  // namespace

Bounds TrafficCarDesign::Extent() const {
  Bounds bounds;
  for (const BodyShape* body : AllBodies(*this)) bounds.Add(body->Sculpt().Build().MeasureBounds());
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
                   .Axles = wheels["axles"].ListOf<float>()},
        .Body = ReadBodyShape(row["body"], palette),
        .Cabin =
            row.Has("cabin") ? std::optional(ReadBodyShape(row["cabin"], palette)) : std::nullopt,
        .Bodies = ReadEach(row, "bodies",
                           [&](const Table& entry) { return ReadBodyShape(entry, palette); }),
    });
    if (design.Liveries.empty()) row["liveries"].Refuse("one colour or more");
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
                     for (const BodyShape* body : AllBodies(design)) mesh.Append(body->Sculpt());
                     AddFittings(mesh, design);
                     Repaint(mesh, design.Base, livery);
                     return mesh;
                   }});
  for (size_t wheel = 0; wheel < 2 * design.Wheels.Axles.size(); ++wheel) {
    const Vec3 hub = Hub(design, wheel);
    parts.push_back({.Name = "Wheel",
                     .Sculpt =
                         [&design, hub] {
                           MeshBuilder mesh;
                           AddWheel(mesh, hub, design.Wheels.Radius, design.Wheels.Width);
                           return mesh;
                         },
                     .Pivot = {hub, kNoRotation}});
  }
  return VehicleModel(std::move(parts));
}

VehicleModel ImposterTrafficModel(const TrafficCarDesign& design, Color livery) {
  ModelPart imposter{.Name = "Imposter", .Sculpt = [&design, livery] {
                       MeshBuilder mesh;
                       for (const BodyShape* body : AllBodies(design)) {
                         BodyShape plain = *body;
                         plain.Sides = kImposterSides;
                         plain.Marks.clear();
                         if (design.Cabin && body == &*design.Cabin) plain.Paint = kWindowGlass;
                         mesh.Append(plain.Sculpt());
                       }
                       Repaint(mesh, design.Base, livery);
                       mesh.Paint(kRubber);
                       for (size_t wheel = 0; wheel < 2 * design.Wheels.Axles.size(); ++wheel) {
                         const float size = 2 * design.Wheels.Radius;
                         mesh.Box(Hub(design, wheel), {design.Wheels.Width, size, size});
                       }
                       return mesh;
                     }};
  return VehicleModel({std::move(imposter)});
}

}  // namespace vandrel
