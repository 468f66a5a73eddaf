/*
 * Turns the middle lines of roads into flat strips, once as a mesh to drive on and once as drawn
 * paving with markings. Both are cut by the same rules from the same plan and share the junctions'
 * outlines, so what is seen matches what is driven on. Markings are strips too, taken at other
 * distances from the middle, and therefore follow the tilt of the paving.
 */
#include "content/island/road_shapes.h"

#include "content/island/model_parts.h"
#include "content/island/statics.h"

namespace vandrel::landscaping {
namespace {

using Quad = std::array<Vec3, 4>;

/// A road cut into stretches. Points along which it runs straight and even are left out.
class Stretches {
 public:
  // A closed road gets one index past its last point, which Beside wraps to the first, so that the
  // loop is joined up.
  Stretches(const Plan& plan, const Road& road) : plan_(plan), road_(road) {
    const size_t last = road.Line.size() - !road.Closed;
    for (size_t i = 0; i <= last; ++i) {
      // A point is kept when the stretch could not go on to the next one. A straight, even road of
      // 20 points is cut at 0, 8, 16 and 19.
      if (i == 0 || i == last || !RunsStraight(cuts_.back(), i + 1)) cuts_.push_back(i);
    }
  }

  /// The strip between two distances to the right of the middle, from one point to a later one.
  Quad Strip(size_t from, size_t to, float left, float right) const {
    // The corners run left near, left far, right far, right near; the markings pick them by index.
    return {Beside(from, left), Beside(to, left), Beside(to, right), Beside(from, right)};
  }

  /// Such a strip along the whole road, less `short_by` points at each end.
  void Along(float left, float right, const std::function<void(const Quad&)>& take,
             Int2 short_by = {}) const {
    const size_t first = short_by.x, last = cuts_.back() - short_by.y;
    // Cuts 0, 8, 16 and 19, shortened by 2 at each end, give the strips 2 to 8, 8 to 16 and 16 to
    // 17. A stretch that lies wholly in the part left out is skipped.
    for (size_t i = 1; i < cuts_.size(); ++i) {
      const size_t from = std::max(cuts_[i - 1], first), to = std::min(cuts_[i], last);
      if (from < to) take(Strip(from, to, left, right));
    }
  }

 private:
  static constexpr size_t kLongest = 8;  ///< points

  /// Where the ground tilts under it, a road tilts too.
  Vec3 Beside(size_t point, float right) const {
    point %= road_.Line.size();
    const Vec3 middle = road_.Line[point],
               edge = AcrossRoad(road_, point) * (Sign(right) * road_.Width / 2);
    const float under = plan_.Ground(OnPlan(middle));
    // Half a metre or more above the ground the road is taken as carried, as on a bridge, and
    // stays level across.
    const float tilt = middle.y - under < 0.5f ? plan_.Ground(OnPlan(middle + edge)) - under : 0;
    // An edge is raised to higher ground but not lowered to a dip. The rise is shared out across
    // the width: 0.4 at the edge gives 0.2 halfway to it.
    return middle + (edge + kUp * std::max(tilt, 0.0f)) * (std::abs(right) / (road_.Width / 2));
  }

  bool RunsStraight(size_t from, size_t to) const {
    // Both edges are tested rather than the middle, so a change of tilt also ends a stretch.
    for (const float side : {-road_.Width / 2, road_.Width / 2}) {
      const Vec3 a = Beside(from, side), b = Beside(to, side);
      for (size_t i = from + 1; i < to; ++i) {
        const Vec3 point = Beside(i, side);
        const Vec3 off = Lerp(a, b, NearestShare(OnPlan(a), OnPlan(b), OnPlan(point))) - point;
        if (std::abs(off.y) > 0.02f || Length(off) > 0.15f) return false;
      }
    }
    return to - from <= kLongest;
  }

  // Held by reference, so the plan and its roads must outlive the stretches and stay where they
  // are.
  const Plan& plan_;
  const Road& road_;
  // Indexes into the road's line, ascending from 0 to its last point.
  std::vector<size_t> cuts_;
};

/// The round of paving that fills the corners between a junction's arms.
std::vector<Vec3> JunctionOutline(const Atlas& atlas, const Junction& junction) {
  // Half the widest arm plus a margin: a width of 10 gives a radius of 8 with two arms and 10
  // otherwise.
  float radius = 0;
  for (const Junction::Arm& arm : junction.Arms)
    radius =
        std::max(radius, atlas.Roads[arm.Road].Width / 2 + (junction.Arms.size() == 2 ? 3 : 5));
  std::vector<Vec3> outline;
  for (float heading = 15; heading < 360; heading += 30) {
    outline.push_back(junction.Position + HeadingDirection(heading) * radius);
  }
  return outline;
}

void MarkRoad(Statics& statics, const Road& road, const Stretches& stretches) {
  const float edge = road.Width / 2 - 0.6f;
  const Int2 short_by(road.Closed ? 0 : 2);
  for (const float x : {-edge, edge}) {
    stretches.Along(
        x - 0.13f, x + 0.13f,
        [&](const Quad& quad) { statics.Lay(quad, kLineWhite, Finish::Marking, Sight::Near); },
        short_by);
  }
  if (road.Closed) return;
  // Adding to the index, rather than subtracting from the size, keeps a very short line from
  // wrapping round. The last dash starts three points before the final one, so the dashes stay
  // within the edge lines.
  for (size_t i = 2; i + 3 < road.Line.size(); ++i) {
    Quad dash = stretches.Strip(i, i + 1, -0.16f, 0.16f);
    dash = {dash[0], Lerp(dash[0], dash[1], 0.5f), Lerp(dash[3], dash[2], 0.5f), dash[3]};
    statics.Lay(dash, road.Width > 12 ? kLineYellow : kLineWhite, Finish::Marking, Sight::Near);
  }
}

void MarkCrossing(Statics& statics, const Road& road, const Stretches& stretches, bool at_start) {
  // Both choices lie between the first and second points in from the junction, just short of where
  // the edge lines begin.
  const size_t from = at_start ? 1 : road.Line.size() - 3;
  // Bars and gaps are 0.8 each: a width of 8 gives bars starting at -3, -1.4, 0.2 and 1.8.
  for (float x = 1 - road.Width / 2; x < road.Width / 2 - 1; x += 1.6f) {
    const Quad bar = stretches.Strip(from, from + 1, x, x + 0.8f);
    statics.Lay(Quad{Lerp(bar[0], bar[1], 0.3f), Lerp(bar[0], bar[1], 0.7f),
                     Lerp(bar[3], bar[2], 0.7f), Lerp(bar[3], bar[2], 0.3f)},
                kLineWhite, Finish::Marking, Sight::Near);
  }
}

}  // namespace

Vec3 AcrossRoad(const Road& road, size_t point) {
  const size_t count = road.Line.size();
  // Raising the point to 1 first keeps the unsigned index from wrapping at the start of an open
  // road, where the direction comes from one neighbour alone.
  const size_t before = road.Closed ? (point + count - 1) % count : std::max<size_t>(point, 1) - 1;
  const size_t after = road.Closed ? (point + 1) % count : std::min(point + 1, count - 1);
  return Normalized(Cross(kUp, road.Line[after] - road.Line[before]));
}

Mesh RoadSurfaces(const Plan& plan) {
  Mesh mesh;
  for (const Road& road : plan.Names.Roads) {
    Stretches(plan, road).Along(-road.Width / 2, road.Width / 2, [&](const Quad& quad) {
      AddFace(mesh, {quad[0], quad[1], quad[2], quad[3]}, kAsphalt);
    });
  }
  for (const Junction& junction : plan.Names.Junctions) {
    const std::vector<Vec3> outline = JunctionOutline(plan.Names, junction);
    // The outline is convex, so a fan from its first corner covers it, with ten triangles for
    // twelve corners.
    for (size_t i = 2; i < outline.size(); ++i)
      AddFace(mesh, {outline[0], outline[i - 1], outline[i]}, kAsphalt);
  }
  return mesh;
}

void DrawRoads(Statics& statics, const Plan& plan) {
  // In the order of the plan's roads, as the arms of a junction look up their road here by the
  // same index.
  std::vector<Stretches> all;
  for (const Road& road : plan.Names.Roads) {
    // This reference holds until the next road is added, which may move the elements.
    const Stretches& stretches = all.emplace_back(plan, road);
    stretches.Along(-road.Width / 2, road.Width / 2, [&](const Quad& quad) {
      statics.Lay(quad, kAsphalt, Finish::Paving, Sight::Landmark);
    });
    MarkRoad(statics, road, stretches);
  }
  for (const Junction& junction : plan.Names.Junctions) {
    statics.Lay(JunctionOutline(plan.Names, junction), kAsphalt, Finish::Paving, Sight::Far);
    if (junction.Arms.size() < 4) continue;
    for (const Junction::Arm& arm : junction.Arms)
      MarkCrossing(statics, plan.Names.Roads[arm.Road], all[arm.Road], arm.Starts);
  }
}

}  // namespace vandrel::landscaping
