/*
 * Reads body shapes and paintwork from vehicle tables, and turns them into painted meshes.
 * Stations become smoothed rings, which arches may then reshape, and Sculpt lofts, marks and
 * glazes those rings before moving the result to its place. The code relies on one layout
 * throughout: rings run from the nose to the tail with falling z, and each starts at its top point
 * and goes down the right side first. ReadBodyShape reads no arches, so CutArches has to be called
 * before Rings or Sculpt for them to show.
 */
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
  // The first key found wins, so an entry with both "side" and "front" is read as a side view.
  for (const auto& [key, view] : kViews) {
    if (!entry.Has(key)) continue;
    LiveryMark marking{palette.Of(entry), view, entry[key].ListOf<Vec2>()};
    Outline& shape = marking.Shape;
    if (shape.size() < 2) entry[key].Refuse("two corners of a rectangle, or an outline");
    if (shape.size() == 2) shape = Rectangle(shape[0], shape[1]);
    // Comes after two corners have been made into a rectangle, so that those can be rounded too.
    if (entry.Has("round")) shape = Rounded(shape, entry["round"].Float(0), 2);
    marking.Depth = entry.Or("depth", marking.Depth);
    marking.Far = entry.Or("far", false);
    return marking;
  }
  // Nothing is returned after this, so the function counts on Refuse not coming back.
  entry.Refuse("an outline seen from the \"side\", from \"above\" or from the \"front\"");
}

}  // namespace

BodyStation ReadBodyStation(const Table& row) {
  std::vector<float> cut = row.ListOf<float>();
  // As a row has at least four numbers, just the last three defaults can be used: a row of five
  // gains a second squareness of 2 and a waist of 0.5. The check on the size must come before the
  // insert, which would otherwise start past the end of the defaults.
  const std::array defaults{0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.5f};
  if (cut.size() < 4 || cut.size() > defaults.size()) {
    row.Refuse("z, width, bottom and top, then at most two squarenesses and a waist");
  }
  cut.insert(cut.end(), defaults.begin() + std::ssize(cut), defaults.end());
  return {cut[0], cut[1], cut[2], cut[3], cut[4], cut[5], cut[6]};
}

namespace {

// Walks down the right side to the first edge that reaches `y`. Between (0.4, 1.0) and (0.8, 0.6),
// a `y` of 0.7 is three quarters of the way and gives 0.7. Above the top or below the bottom the
// width is 0.
float HalfWidthAt(const Path& ring, float y) {
  if (y >= ring[0].y) return 0;
  for (size_t i = 1; i <= ring.size() / 2; ++i) {
    const Vec3 upper = ring[i - 1], lower = ring[i];
    if (lower.y <= y) return Lerp(upper.x, lower.x, InverseLerp(upper.y, lower.y, y));
  }
  return 0;
}

/// The ring that the skin passes through at `z`.
Path RingAt(const Sections& rings, float z) {
  // Starts at 1 so that there is a ring before it, which takes at least two rings. A `z` beyond
  // either end is clamped to the end ring.
  size_t aft = 1;
  while (aft + 1 < rings.size() && rings[aft][0].z > z) ++aft;
  const float t = std::clamp(InverseLerp(rings[aft - 1][0].z, rings[aft][0].z, z), 0.0f, 1.0f);
  Path ring;
  // Blends point with point, so both rings must have the same number of points in the same order.
  for (size_t i = 0; i < rings[aft].size(); ++i)
    ring.push_back(Lerp(rings[aft - 1][i], rings[aft][i], t));
  return ring;
}

/// The height that the arches lift the skin of `ring` to, or far below it where there is none.
/// A low bonnet keeps a skin over the wheel.
float ArchTop(const std::vector<WheelArch>& arches, const Path& ring) {
  constexpr float kCover = 0.08f;  ///< metres
  const float z = ring[0].z;
  float top = -1e6f;
  for (const WheelArch& arch : arches) {
    const float along = z - arch.Z;
    if (std::abs(along) <= arch.Radius) {
      // The circle's height over this z: a hub at 0.3 with a radius of 0.4 gives 0.3 + 0.32 = 0.62
      // at 0.24 from the hub.
      top = std::max(top, arch.Y + std::sqrt(arch.Radius * arch.Radius - along * along));
    }
  }
  // The cap holds the arch kCover below the ring's crest: with a crest of 0.65, that 0.62 comes
  // down to 0.57.
  return std::min(top, std::ranges::max(ring, {}, &Vec3::y).y - kCover);
}

/// Adds rings close together over each arch, so that it comes out round, and lifts the skin
/// under each arch to its curve.
Sections Arched(const Sections& rings, const std::vector<WheelArch>& arches) {
  constexpr int kSteps = 2;  ///< rings from an arch's end to its top
  const auto over_an_arch = [&](float z) {
    return std::ranges::any_of(
        arches, [&](const WheelArch& arch) { return std::abs(z - arch.Z) < 1.05f * arch.Radius; });
  };
  std::vector<float> cuts;
  for (const Path& ring : rings) {
    // Rings near an arch give way to the arch's own cuts, which reach 1.04 radii and so fall
    // inside the 1.05 cleared here.
    if (!over_an_arch(ring[0].z)) cuts.push_back(ring[0].z);
  }
  for (const WheelArch& arch : arches) {
    for (int step = -kSteps; step <= kSteps; ++step) {
      // Equal steps of angle, not of length: the offsets are -1, -0.71, 0, 0.71 and 1 radii, which
      // sets the rings closer where the curve is steep.
      cuts.push_back(arch.Z + arch.Radius * std::sin(Radians(90.0f * step / kSteps)));
    }
    // Just outside each end, so that the cut is sheer.
    cuts.push_back(arch.Z + 1.04f * arch.Radius);
    cuts.push_back(arch.Z - 1.04f * arch.Radius);
  }
  const float nose = rings.front()[0].z, tail = rings.back()[0].z;
  // An arch may overhang the body or miss it altogether; its cuts beyond the ends are dropped
  // here.
  std::erase_if(cuts, [&](float z) { return z > nose || z < tail; });
  std::ranges::sort(cuts, std::greater());
  Sections arched;
  for (const float z : cuts) {
    // Cuts less than a centimetre behind the last one kept are skipped, or arches that meet would
    // leave sliver panels.
    if (!arched.empty() && arched.back()[0].z - z < 0.01f) continue;
    Path& ring = arched.emplace_back(RingAt(rings, z));
    const float top = ArchTop(arches, ring);
    // Only points below the arch move, and only in height; the skin above it stays as it was.
    for (Vec3& point : ring) point.y = std::max(point.y, top);
  }
  return arched;
}

void AddPortholes(MeshBuilder& mesh, const Sections& rings, const PortholeRow& row) {
  const Vec2 half = row.Size / 2.0f;
  const Outline pane = Rounded({-half, {-half.x, half.y}, half, {half.x, -half.y}},
                               0.55f * std::min(half.x, half.y), 1);
  for (int i = 0; i < row.Count; ++i) {
    // Both ends are included: five windows stand at 0, 1/4, 1/2, 3/4 and 1 of the way.
    const Vec2 middle = Lerp(row.First, row.Last, InverseLerp(0, row.Count - 1, i));
    Path corners;
    for (const Vec2 corner : pane) {
      // Each corner is laid on the skin by itself, so the pane follows the body's curve. A window
      // 0.3 high stands 0.03 off it.
      corners.push_back(OnSkin(rings, middle + corner) + kRight * (kProud * row.Size.y));
    }
    mesh.Polygon(corners);
  }
}

}  // namespace

PaintScheme::PaintScheme(const Table& paints)
    : paints_{{"glass", kWindowGlass}, {"metal", kBareMetal}, {"dark", kDarkMetal}} {
  // Asked for by name because Of falls back on it. The loop then copies all the table's paints, so
  // a table can replace "glass", "metal" or "dark".
  paints_["base"] = paints["base"].As<Color>();
  for (const auto& [name, paint] : paints.Fields()) paints_[name] = paint.As<Color>();
}

Color PaintScheme::Of(const Table& entry) const {
  const auto found = paints_.find(entry.Or<std::string>("paint", "base"));
  // The fallback "base" is put in by the constructor, so this is reached only when the entry names
  // a paint itself.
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

Vec3 OnSkin(const Sections& rings, Vec2 point) {
  size_t aft = 1;
  while (aft + 1 < rings.size() && rings[aft][0].z > point.x) ++aft;
  // Finds the half width on the rings before and after, then blends them along z: 0.4 at z = 2 and
  // 0.8 at z = 0 give 0.7 at z = 0.5. `point` is (z, y), so its x goes into the result's z.
  const float x = Lerp(HalfWidthAt(rings[aft - 1], point.y), HalfWidthAt(rings[aft], point.y),
                       InverseLerp(rings[aft - 1][0].z, rings[aft][0].z, point.x));
  return {x, point.y, point.x};
}

void CutArches(BodyShape& body, const std::vector<float>& axles, float y, float radius,
               float inner) {
  const float bottom = body.At.y + std::ranges::min(body.Stations, {}, &BodyStation::Bottom).Bottom;
  const float side =
      std::abs(body.At.x) + std::ranges::max(body.Stations, {}, &BodyStation::Width).Width / 2;
  // Skips a body that ends above the arch or lies wholly inside the tyres. With hubs at 0.35 and a
  // radius of 0.4, its bottom must be below 0.75.
  if (bottom >= y + radius || side <= inner) return;
  // Kept in the body's own space, like its stations, so `At` is taken off here.
  for (const float z : axles) body.Arches.push_back({z - body.At.z, y - body.At.y, radius});
}

Sections BodyShape::Rings() const {
  // The arches are cut after the smoothing, which would otherwise soften their sheer ends.
  const Sections rings = Smoothed(BodySections(Stations, Sides), 2);
  return Arches.empty() ? rings : Arched(rings, Arches);
}

MeshBuilder BodyShape::Sculpt() const {
  constexpr Color kWheelWell = Color::Hex(0x1a1b1e);
  const Sections rings = Rings();
  LoftOptions skin;
  if (!Arches.empty()) {
    // The underside where the arches lifted it; the skin that they lifted above its waist
    // keeps the paint, as the top of a wing.
    skin.Paint = [&](const LoftPanel& panel) -> std::optional<Color> {
      const int sides = static_cast<int>(rings[0].size());
      const int next = (panel.Side + 1) % sides;
      // Points count round from the top, so the waists are a quarter and three quarters of the
      // way: in a ring of 12, panels 3 to 8 lie between them.
      const bool underneath = 4 * panel.Side >= sides && 4 * next <= 3 * sides;
      const auto lifted = [&](int band, int side) {
        // Lifting never passes the ring's crest, so ArchTop gives the same height here as when the
        // ring was lifted. The small margin absorbs rounding.
        return rings[band][side].y <= ArchTop(Arches, rings[band]) + 1e-4f;
      };
      if (!underneath) return std::nullopt;
      // All four corners must be lifted, so the panel at an arch's end, with one ring outside it,
      // keeps the paint.
      for (const int band : {panel.Band, panel.Band + 1}) {
        if (!lifted(band, panel.Side) || !lifted(band, next)) return std::nullopt;
      }
      return kWheelWell;
    };
  }
  MeshBuilder body;
  body.Paint(Paint).Loft(rings, skin);
  Spray(body, Marks);
  // AddPortholes works on the right side alone; BothSides supplies the left.
  body.Paint(kWindowGlass).BothSides([&] {
    for (const PortholeRow& row : Portholes) AddPortholes(body, rings, row);
  });

  MeshBuilder placed;
  // Skin, marks and windows are all made in the body's own space, and `At` is applied once, here.
  placed.Push().Move(At).Append(body).Pop();
  return placed;
}

BodyShape ReadBodyShape(const Table& entry, const PaintScheme& palette) {
  const auto read_portholes = [](const Table& row) {
    return PortholeRow{row["first"].As<Vec2>(), row["last"].As<Vec2>(), row["count"].Int(1, 100),
                       row["size"].As<Vec2>()};
  };
  BodyShape shape{.At = entry.Or("at", kZero),
                  .Stations = ReadEach(entry, "stations", ReadBodyStation),
                  .Sides = entry.Has("sides") ? entry["sides"].Int(4, 32) : 12,
                  .Paint = palette.Of(entry),
                  .Marks = ReadMarkings(entry, palette),
                  .Portholes = ReadEach(entry, "portholes", read_portholes)};
  // Stations at an equal z pass, since just a rise in z breaks the order.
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
