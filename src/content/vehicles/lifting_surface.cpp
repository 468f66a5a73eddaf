#include "content/vehicles/lifting_surface.h"

namespace vandrel {
namespace {

// Places round a section of six points a side, from the leading edge over the top.
constexpr size_t kUpperHinge = 4, kTrailingEdge = 6, kLowerHinge = 8;

constexpr float kGap = 0.004f;  ///< at each end of the hinged part, as a share of the length

/// The rings of a surface, which can be cut anywhere along its length.
class Skin {
 public:
  explicit Skin(const std::vector<WingStation>& stations) : rings_(WingSections(stations, 6)) {
    // Two halves with dihedral would leave a slit where they meet.
    if (stations[0].LeadingEdge.x == 0 && stations[1].LeadingEdge.x > 0) {
      for (Vec3& point : rings_.front()) point.x = 0;
    }
    along_.push_back(0);
    for (size_t i = 1; i < stations.size(); ++i) {
      along_.push_back(along_.back() +
                       Distance(Vec2(stations[i - 1].LeadingEdge), Vec2(stations[i].LeadingEdge)));
    }
    const float length = along_.back();
    for (float& share : along_) share /= length;
  }

  Path At(float share) const {
    size_t outer = 1;
    while (outer + 1 < rings_.size() && along_[outer] < share) ++outer;
    const float t = InverseLerp(along_[outer - 1], along_[outer], share);
    Path ring = rings_[outer - 1];
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = Lerp(ring[i], rings_[outer][i], t);
    return ring;
  }

  Sections Between(float from, float to) const {
    Sections rings{At(from)};
    for (size_t i = 0; i < rings_.size(); ++i) {
      if (along_[i] > from + kGap && along_[i] < to - kGap) rings.push_back(rings_[i]);
    }
    rings.push_back(At(to));
    return rings;
  }

 private:
  Sections rings_;
  std::vector<float> along_;
};

/// Ends the surface in a quarter of an ellipse, over its last `metres`.
void RoundTip(std::vector<WingStation>& stations, float metres) {
  const WingStation tip = stations.back();
  stations.pop_back();
  const WingStation inner = stations.back();
  const float length = Distance(Vec2(inner.LeadingEdge), Vec2(tip.LeadingEdge));
  for (const float degrees : {0.0f, 32.0f, 58.0f, 78.0f}) {
    const float t = 1 - (1 - std::sin(Radians(degrees))) * metres / length;
    const float chord = Lerp(inner.Chord, tip.Chord, t);
    WingStation& station = stations.emplace_back(tip);
    station.Chord = chord * std::cos(Radians(degrees));
    station.LeadingEdge = Lerp(inner.LeadingEdge, tip.LeadingEdge, t);
    station.LeadingEdge.z -= 0.6f * (chord - station.Chord);
  }
}

}  // namespace

std::pair<Vec3, Vec3> LiftingSurface::Hinge() const {
  const Skin skin(Stations);
  const auto point = [&](float share) {
    const Path ring = skin.At(share);
    return (ring[kUpperHinge] + ring[kLowerHinge]) / 2.0f;
  };
  return {point(Hinged->x), point(Hinged->y)};
}

MeshBuilder LiftingSurface::SculptFixed() const {
  const Skin skin(Stations);
  MeshBuilder mesh;
  mesh.Push().Smooth(65).Paint(Paint);
  if (Hinged) {
    Sections ahead = skin.Between(Hinged->x, Hinged->y);
    for (Path& ring : ahead) ring.erase(ring.begin() + kUpperHinge + 1, ring.begin() + kLowerHinge);
    mesh.Loft(ahead);
    if (Hinged->x > 0) mesh.Loft(skin.Between(0, Hinged->x));
    if (Hinged->y < 1) mesh.Loft(skin.Between(Hinged->y, 1));
  } else {
    mesh.Loft(skin.Between(0, 1));
  }
  Spray(mesh.Pop(), Marks);
  return mesh;
}

MeshBuilder LiftingSurface::SculptHinged() const {
  Sections behind = Skin(Stations).Between(Hinged->x + kGap, Hinged->y - kGap);
  for (Path& ring : behind) ring = {ring[kUpperHinge], ring[kTrailingEdge], ring[kLowerHinge]};
  MeshBuilder mesh;
  Spray(mesh.Paint(Paint).Loft(behind), Marks);
  // A shade darker, so that it shows as a part of its own while it lies flush.
  return mesh.Tint([](Vec3, Vec3, Color color) { return color.Shaded(0.92f); });
}

LiftingSurface ReadLiftingSurface(const Table& entry, const PaintScheme& palette) {
  const float thickness = entry.Or("thickness", 0.11f);
  const auto read_station = [&](const Table& row) {
    const std::vector<float> cut = row.ListOf<float>();
    if (cut.size() != 4) row.Refuse("the leading edge's x, y and z, and the chord");
    return WingStation{{cut[0], cut[1], cut[2]}, cut[3], thickness};
  };
  LiftingSurface surface{.Stations = ReadEach(entry, "stations", read_station),
                         .Paint = palette.Of(entry),
                         .Marks = ReadMarkings(entry, palette)};
  if (surface.Stations.size() < 2) entry["stations"].Refuse("a root and a tip");
  if (entry.Has("round")) RoundTip(surface.Stations, entry["round"].Float(0.01f));
  if (entry.Has("hinged")) surface.Hinged = entry["hinged"].As<Vec2>();
  return surface;
}

}  // namespace vandrel
