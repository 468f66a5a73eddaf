#pragma once

#include <array>
#include <vector>

#include "content/kit/table.h"
#include "platform/math.h"
#include "platform/threads/in_parallel.h"

namespace vandrel::landscaping {

// The island is laid out on a plan, where a Vec2 is the world's x and z.

inline Vec2 OnPlan(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float height) { return {point.x, height, point.y}; }
inline Vec2 RightOf(Vec2 forward) { return {forward.y, -forward.x}; }

/// A spot on the plan and the way it faces. In its own space x is to the right and y ahead.
struct Spot {
  Vec2 Origin{0};
  Vec2 Forward{0, 1};

  static Spot Facing(Vec2 origin, float heading) {
    return {origin, OnPlan(HeadingDirection(heading))};
  }

  float Heading() const { return vandrel::Heading(AtHeight(Forward, 0)); }
  Vec2 Point(Vec2 local) const { return Origin + RightOf(Forward) * local.x + Forward * local.y; }
  Vec2 Local(Vec2 point) const {
    return {Dot(point - Origin, RightOf(Forward)), Dot(point - Origin, Forward)};
  }
  Spot Moved(Vec2 local, float turn = 0) const { return Facing(Point(local), Heading() + turn); }
  /// Moved by a row's "at" and "heading", either of which may be left out.
  Spot Moved(const Table& row) const {
    return Moved(row.Or("at", Vec2(0)), row.Or("heading", 0.f));
  }
  Pose Raised(float height) const { return {AtHeight(Origin, height), AngleAxis(Heading(), kUp)}; }
};

/// A rectangle round a spot.
struct Plot {
  Spot Middle;
  Vec2 Size{0};

  /// 0 inside it.
  float DistanceTo(Vec2 point) const {
    return Length(glm::max(glm::abs(Middle.Local(point)) - Size / 2.0f, 0.0f));
  }
  Plot Grown(float margin) const { return {Middle, Size + 2 * margin}; }
  /// Clockwise from above.
  std::array<Vec3, 4> Corners(float height) const {
    const auto corner = [&](Vec2 side) {
      return AtHeight(Middle.Point(side * Size / 2.0f), height);
    };
    return {corner({-1, -1}), corner({-1, 1}), corner({1, 1}), corner({1, -1})};
  }
  Rect Extent() const {
    const Vec2 half =
        (glm::abs(RightOf(Middle.Forward)) * Size.x + glm::abs(Middle.Forward) * Size.y) / 2.0f;
    return {Middle.Origin - half, Middle.Origin + half};
  }
};

/// An ellipse along the axes, from a row's "at" and "radii".
struct Oval {
  explicit Oval(const Table& row) : Center(row["at"].As<Vec2>()), Radii(row["radii"].As<Vec2>()) {}

  /// 0 at its centre and 1 on its edge.
  float Reach(Vec2 point) const { return Length((point - Center) / Radii); }
  Rect Extent(float reach = 1) const { return {Center - Radii * reach, Center + Radii * reach}; }

  Vec2 Center, Radii;
};

/// How far along from `a` to `b`, 0 to 1, the nearest point to `point` lies.
inline float NearestShare(Vec2 a, Vec2 b, Vec2 point) {
  return Clamp01(Dot(point - a, b - a) / Dot(b - a, b - a));
}

float DistanceToLine(const std::vector<Vec2>& line, Vec2 point);

/// A point for a curve to pass, and if it is not zero, the direction in which it must.
struct Waypoint {
  Vec2 At;
  Vec2 Direction{0};
};

/// A smooth line with a point about every `step` metres, each waypoint among them. A closed one
/// does not repeat its first point.
std::vector<Vec2> CurveThrough(std::vector<Waypoint> waypoints, float step, bool closed = false);

/// The waypoints of a list of points that are given in the space of `frame`.
std::vector<Waypoint> ReadWaypoints(const Table& points, const Spot& frame = {});

/// The rows of a list that may be left out.
inline std::vector<Table> RowsOf(const Table& table, std::string_view key) {
  return table.Has(key) ? table[key].Rows() : std::vector<Table>{};
}

}  // namespace vandrel::landscaping
