#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/kit/table.h"

// The shapes and paintwork that vehicle tables describe. docs/vehicles.md has their columns.

namespace vandrel {

/// A vehicle's own named paints, with "glass", "metal" and "dark".
class PaintScheme {
 public:
  explicit PaintScheme(const Table& paints);

  /// The paint that `entry` names under "paint", or else "base".
  Color Of(const Table& entry) const;

 private:
  std::map<std::string, Color> paints_;
};

/// A stripe, a window or a panel, sprayed through an outline.
struct LiveryMark {
  Color Paint;
  DrawnFrom View = DrawnFrom::Side;
  Outline Shape;
  Vec2 Depth{-1e6f, 1e6f};
  bool Far = false;  ///< also laid flat on the skin of the plain model that is drawn far off
};

/// The list under "marks", which may be left out.
std::vector<LiveryMark> ReadMarkings(const Table& entry, const PaintScheme& palette);
void Spray(MeshBuilder& mesh, const std::vector<LiveryMark>& markings);

/// Evenly spaced windows along both sides of a body.
struct PortholeRow {
  Vec2 First, Last;  ///< their middles, as (z, y)
  int Count = 1;
  Vec2 Size{0.3f};
};

/// Where a car's body is cut away over a wheel, so that the wheel sits in it.
struct WheelArch {
  float Z = 0, Y = 0;  ///< of the hub
  float Radius = 0.4f;
};

/// A fuselage, a nacelle, a float, a hull: cross-sections along z, with their paintwork.
struct BodyShape {
  Vec3 At{0};  ///< of the space that all the rest is given in
  std::vector<BodyStation> Stations;
  int Sides = 12;
  Color Paint;
  std::vector<LiveryMark> Marks;
  std::vector<PortholeRow> Portholes;
  std::vector<WheelArch> Arches;

  /// The rings that its skin is lofted through, from the nose to the tail.
  Sections Rings() const;
  MeshBuilder Sculpt() const;
};

/// Gives `body` an arch of `radius` over each of the `axles` (their z), with the hubs at the height
/// `y`, if it reaches down and out over the tyres, whose inner faces stand `inner` out from the
/// middle. In the vehicle's space.
void CutArches(BodyShape& body, const std::vector<float>& axles, float y, float radius,
               float inner);

/// The point of the right side of `rings` that is seen at (z, y).
Vec3 OnSkin(const Sections& rings, Vec2 point);

/// `[z, width, bottom, top]`, then at most two squarenesses and a waist.
BodyStation ReadBodyStation(const Table& row);
BodyShape ReadBodyShape(const Table& entry, const PaintScheme& palette);

/// `mesh` as it would be on the vehicle's other side.
MeshBuilder Mirrored(const MeshBuilder& mesh);
inline Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }

/// What `read` makes of each row of the list under `key`, which may be left out.
template <class Read>
auto ReadEach(const Table& entry, std::string_view key, Read read) {
  std::vector<decltype(read(entry))> list;
  if (!entry.Has(key)) return list;
  for (const Table& row : entry[key].Rows()) list.push_back(read(row));
  return list;
}

}  // namespace vandrel
