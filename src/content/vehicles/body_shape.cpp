#include "content/vehicles/body_shape.h"

#include "content/vehicles/vehicle_model.h"

namespace vandrel {
namespace {

/// A flat porthole stands off the skin by this share of its height, or the skin's curve shows
/// through.
constexpr float kProud = 0.1f;

LiveryMark ReadMarking(const Table& entry, const PaintScheme& palette) {
  constexpr std::pair<std::string_view, DrawnFrom> kViews[] = {
      {"side", DrawnFrom::Side}, {"above", DrawnFrom::Above}, {"front", DrawnFrom::Front}};
  for (const auto& [key, view] : kViews) {
    if (!entry.Has(key)) continue;
    LiveryMark marking{palette.Of(entry), view, entry[key].ListOf<Vec2>()};
    Outline& shape = marking.Shape;
    if (shape.size() < 2) entry[key].Refuse("two corners of a rectangle, or an outline");
    if (shape.size() == 2) shape = Rectangle(shape[0], shape[1]);
    if (entry.Has("round")) shape = Rounded(shape, entry["round"].Float(0), 2);
    marking.Depth = entry.Or("depth", marking.Depth);
    return marking;
  }
  entry.Refuse("an outline seen from the \"side\", from \"above\" or from the \"front\"");
}

BodyStation ReadStation(const Table& row) {
  std::vector<float> cut = row.ListOf<float>();
  const std::array defaults{0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.5f};
  if (cut.size() < 4 || cut.size() > defaults.size()) {
    row.Refuse("z, width, bottom and top, then at most two squarenesses and a waist");
  }
  cut.insert(cut.end(), defaults.begin() + std::ssize(cut), defaults.end());
  return {cut[0], cut[1], cut[2], cut[3], cut[4], cut[5], cut[6]};
}

float HalfWidthAt(const Path& ring, float y) {
  for (size_t i = 1; i <= ring.size() / 2; ++i) {
    const Vec3 upper = ring[i - 1], lower = ring[i];
    if (lower.y <= y) return Lerp(upper.x, lower.x, InverseLerp(upper.y, lower.y, y));
  }
  return 0;
}

/// The point of the right side that is seen at (z, y). The rings run from the nose to the tail.
Vec3 OnSkin(const Sections& rings, Vec2 point) {
  size_t aft = 1;
  while (aft + 1 < rings.size() && rings[aft][0].z > point.x) ++aft;
  const float x = Lerp(HalfWidthAt(rings[aft - 1], point.y), HalfWidthAt(rings[aft], point.y),
                       InverseLerp(rings[aft - 1][0].z, rings[aft][0].z, point.x));
  return {x, point.y, point.x};
}

void AddPortholes(MeshBuilder& mesh, const Sections& rings, const PortholeRow& row) {
  const Vec2 half = row.Size / 2.0f;
  const Outline pane = Rounded({-half, {-half.x, half.y}, half, {half.x, -half.y}},
                               0.55f * std::min(half.x, half.y), 1);
  for (int i = 0; i < row.Count; ++i) {
    const Vec2 middle = Lerp(row.First, row.Last, InverseLerp(0, row.Count - 1, i));
    Path corners;
    for (const Vec2 corner : pane) {
      corners.push_back(OnSkin(rings, middle + corner) + kRight * (kProud * row.Size.y));
    }
    mesh.Polygon(corners);
  }
}

}  // namespace

PaintScheme::PaintScheme(const Table& paints)
    : paints_{{"glass", kWindowGlass}, {"metal", kBareMetal}, {"dark", kDarkMetal}} {
  paints_["base"] = paints["base"].As<Color>();
  for (const auto& [name, paint] : paints.Fields()) paints_[name] = paint.As<Color>();
}

Color PaintScheme::Of(const Table& entry) const {
  const auto found = paints_.find(entry.Or<std::string>("paint", "base"));
  if (found == paints_.end()) entry["paint"].Refuse("the name of one of the vehicle's paints");
  return found->second;
}

std::vector<LiveryMark> ReadMarkings(const Table& entry, const PaintScheme& palette) {
  return ReadEach(entry, "marks", [&](const Table& row) { return ReadMarking(row, palette); });
}

void Spray(MeshBuilder& mesh, const std::vector<LiveryMark>& markings) {
  for (const LiveryMark& marking : markings) {
    mesh.Push().Paint(marking.Paint);
    mesh.Stencil(marking.View, marking.Shape, marking.Depth.x, marking.Depth.y).Pop();
  }
}

MeshBuilder BodyShape::Sculpt() const {
  const Sections rings = Smoothed(BodySections(Stations, Sides), 2);
  MeshBuilder body;
  body.Paint(Paint).Loft(rings);
  Spray(body, Marks);
  body.Paint(kWindowGlass).BothSides([&] {
    for (const PortholeRow& row : Portholes) AddPortholes(body, rings, row);
  });

  MeshBuilder placed;
  placed.Push().Move(At).Append(body).Pop();
  return placed;
}

BodyShape ReadBodyShape(const Table& entry, const PaintScheme& palette) {
  const auto read_portholes = [](const Table& row) {
    return PortholeRow{row["first"].As<Vec2>(), row["last"].As<Vec2>(), row["count"].Int(1, 100),
                       row["size"].As<Vec2>()};
  };
  BodyShape shape{.At = entry.Or("at", kZero),
                  .Stations = ReadEach(entry, "stations", ReadStation),
                  .Sides = entry.Has("sides") ? entry["sides"].Int(4, 32) : 12,
                  .Paint = palette.Of(entry),
                  .Marks = ReadMarkings(entry, palette),
                  .Portholes = ReadEach(entry, "portholes", read_portholes)};
  if (shape.Stations.size() < 2 ||
      !std::ranges::is_sorted(shape.Stations, std::greater(), &BodyStation::Z)) {
    entry["stations"].Refuse("two or more stations, from the nose to the tail");
  }
  return shape;
}

MeshBuilder Mirrored(const MeshBuilder& mesh) {
  MeshBuilder other;
  other.Push().Scale({-1, 1, 1}).Append(mesh).Pop();
  return other;
}

}  // namespace vandrel
