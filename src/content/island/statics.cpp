/*
 * Sorts the plan's fixed things into squares, so that each square can be drawn as one mesh. The
 * constructor passes each kind to its own Add or to Lay, which find the square through At and
 * either note a copy of a model's shape or append faces to the square's own mesh. Bounds are
 * completed last, once the roads are in.
 */
#include "content/island/statics.h"

#include "content/island/model_parts.h"
#include "content/island/road_shapes.h"
#include "content/kit/mesh_builder.h"

namespace vandrel::landscaping {
namespace {

/// Metres after which the wear on paving repeats.
constexpr float kWearTile = 23;

/// The farther things are seen from, the more of them share a mesh.
Int2 SquareOf(Vec3 place, Sight seen) {
  // Indexed by the value of Sight, so the widths must keep to that enum's order. Flooring keeps
  // squares whole across zero: x = -10 falls in square -1, not 0.
  constexpr float kWidths[] = {200, 400, 500, 1200};
  return glm::floor(OnPlan(place) / kWidths[static_cast<int>(seen)]);
}

}  // namespace

Statics::Statics(const Plan& plan) {
  for (const Prop& prop : plan.Props) Add(prop);
  for (const Slab& slab : plan.Slabs) Add(slab);
  for (const PowerLine& line : plan.PowerLines) Add(line);
  for (const GlowPoint& lamp : plan.Lamps) Add(lamp);
  for (const Marking& marking : plan.Markings)
    Lay(marking.Corners, marking.Paint, marking.Surface, marking.Seen);
  DrawRoads(*this, plan);
  for (auto& [key, square] : Squares) {
    square.Own.Vertices.shrink_to_fit();
    // Copies have widened Extent as they were added, but Lay and the wires have not, so this has
    // to follow everything that adds faces.
    square.Extent.Add(square.Own.MeasureBounds());
  }
}

Square& Statics::At(Vec3 place, Finish surface, Sight seen) {
  const Int2 square = SquareOf(place, seen);
  // Creates the square on first use. References into a std::map survive later insertions.
  return Squares[{seen, square.x, square.y, surface}];
}

// The whole face goes to the square of its first corner, even if it reaches into the next. At
// least one corner is needed.
void Statics::Lay(std::span<const Vec3> corners, Color paint, Finish surface, Sight seen) {
  Mesh& mesh = At(corners[0], surface, seen).Own;
  const auto first = static_cast<uint32_t>(mesh.Vertices.size());
  for (uint32_t i = 0; i < corners.size(); ++i) {
    mesh.Vertices.push_back({corners[i], kUp, OnPlan(corners[i]) / kWearTile, paint});
    // Makes a fan round the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    if (i >= 2) mesh.Indices.insert(mesh.Indices.end(), {first, first + i - 1, first + i});
  }
}

void Statics::Add(const Prop& prop) {
  const Model& model = *prop.Shape;
  if (model.Stands != Model::Footing::Fixed) return;
  const Pose at = prop.Where.Raised(*prop.Height);
  for (const Model::Skin& skin : model.Skins) {
    using enum Model::Skin::Kind;
    if (skin.Role == Foundation && !prop.OnSlope) continue;
    // The body is seen as far as the model, trim only from near, and other skins no farther than
    // Medium.
    const Sight seen = skin.Role == Body   ? model.Seen
                       : skin.Role == Trim ? Sight::Near
                                           : std::min(model.Seen, Sight::Medium);
    Square& square = At(at.Position, skin.Surface, seen);
    square.Copies.push_back({&skin.Shape, at, prop.Scale});
    for (const Vertex& vertex : skin.Shape.Vertices)
      square.Extent.Add(at.Point(vertex.Position * prop.Scale));
  }
  for (const GlowPoint& lamp : model.Lamps)
    Add(GlowPoint{at.Point(lamp.Position * prop.Scale), lamp.Tint, lamp.Radius});
}

void Statics::Add(const Slab& slab) {
  const std::array<Vec3, 4> corners = slab.Area.Corners(slab.Top);
  Lay(corners, slab.Paint, Finish::Slab, Sight::Landmark);
  const Vec3 down = kUp * -slab.Wall;
  // Without a wall there are no sides, only the top.
  for (size_t i = 0; i < corners.size() && slab.Wall > 0; ++i) {
    const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
    AddFace(At(from, Finish::Plain, Sight::Far).Own, {to + down, to, from, from + down},
            slab.Paint.Shaded(0.8f));
  }
}

void Statics::Add(const PowerLine& line) {
  constexpr float kSag = 7;
  for (size_t i = 1; i < line.Pylons.size(); ++i) {
    MeshBuilder wires;
    wires.Paint(Color::Hex(0x3c4046));
    for (const Vec3 hook : line.Wires) {
      const Vec3 from = line.Pylons[i - 1].Point(hook), to = line.Pylons[i].Point(hook);
      Path wire;
      // Quarters are exact in a float, so t reaches 1 and the wire meets its hook. It hangs 5.25 m
      // low at t = 0.25 and the full 7 m at the middle.
      for (float t = 0; t <= 1; t += 0.25f)
        wire.push_back(Lerp(from, to, t) - kUp * (4 * kSag * t * (1 - t)));
      wires.Tube(wire, 0.12f, 3);
    }
    AppendPlaced(At(line.Pylons[i].Position, Finish::Plain, Sight::Near).Own, wires.Build(), {});
  }
}

void Statics::Add(const GlowPoint& lamp) {
  // Lamps have one fixed square size, whatever the sight of the model they belong to.
  const Int2 square = SquareOf(lamp.Position, Sight::Far);
  Lamps[{square.x, square.y}].push_back(lamp);
}

}  // namespace vandrel::landscaping
