/*
 * Builds flat shapes as lists of points, reshapes them, cuts them into triangles, and smooths
 * paths through space. The round shapes, the star and the aerofoil share one walk round the circle
 * and so run clockwise, while a rectangle with its low corner first runs anticlockwise.
 * Triangulation takes the direction from the signed area and accepts both. Results are new lists,
 * and no state is kept between calls.
 */
#include "content/kit/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace vandrel {
namespace {

/// The direction `index` of `count` steps clockwise from up, exact on the axes.
Vec2 Spoke(int index, int count) {
  const double angle = 2 * std::numbers::pi * index / count;
  // The sine of pi comes out near 1e-16. Symmetric compares x with 0 exactly, so such a remnant
  // would double a point on the axis.
  const auto snap = [](double value) { return std::abs(value) < 1e-9 ? 0 : value; };
  return Vec2(snap(std::sin(angle)), snap(std::cos(angle)));
}

/// Twice the signed area of a triangle.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

Outline Superellipse(Vec2 size, float squareness, int points) {
  Outline outline;
  for (int i = 0; i < points; ++i) {
    const Vec2 spoke = Spoke(i, points);
    const Vec2 powers = glm::pow(glm::abs(spoke), Vec2(squareness));
    // Puts the spoke on the curve where the powers of x and y sum to 1. With squareness 1, the
    // spoke (0.707, 0.707) has a sum of 1.414 and lands on (0.5, 0.5), the diamond's edge.
    // Squareness must be above 0.
    outline.push_back(spoke / std::pow(powers.x + powers.y, 1 / squareness) * size / 2.0f);
  }
  return outline;
}

Outline Circle(float radius, int points) {
  Outline outline;
  for (int i = 0; i < points; ++i) outline.push_back(Spoke(i, points) * radius);
  return outline;
}

Outline Rectangle(Vec2 low, Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

Outline Star(float outer_radius, float inner_radius, int tips) {
  Outline outline = Circle(1, 2 * tips);
  for (int i = 0; i < 2 * tips; ++i) outline[i] *= i % 2 == 0 ? outer_radius : inner_radius;
  return outline;
}

Outline Aerofoil(float thickness, float camber, int points_per_side) {
  Outline outline;
  for (int i = 0; i < 2 * points_per_side; ++i) {
    // Equal steps of angle crowd the points at the nose, where the curve is tightest.
    const Vec2 spoke = Spoke(i, 2 * points_per_side);
    const float x = (1 - spoke.y) / 2;
    // The root times (1 - x) peaks at x = 1/3 with 0.385, and 1.3 times that is 0.5, so both sides
    // together are `thickness` deep. It is 0 at both ends, where the sides meet.
    const float half_depth = 1.3f * thickness * std::sqrt(x) * (1 - x);
    outline.emplace_back(x, 4 * camber * x * (1 - x) + std::copysign(half_depth, spoke.x));
  }
  return outline;
}

Outline Symmetric(const Outline& half) {
  Outline outline = half;
  for (std::size_t i = half.size(); i-- > 0;) {
    const bool is_end = i == 0 || i + 1 == half.size();
    // Walking the half backwards keeps one direction of travel. The half (0, 1), (1, 0), (0, -1)
    // gains just (-1, 0).
    if (!is_end || half[i].x != 0) outline.emplace_back(-half[i].x, half[i].y);
  }
  return outline;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  Outline rounded;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](Vec2 other) {
      // Two neighbouring corners may each take 0.49 of the edge between them, so their curves do
      // not cross however large the radius.
      return glm::mix(corner, other, std::min(0.49f, radius / Distance(corner, other)));
    };
    const Vec2 from = towards(outline[(i + count - 1) % count]);
    const Vec2 to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // A quadratic curve with the corner as its control point, so it leaves and joins the edges
      // without a kink. `steps` must be at least 1, and a corner becomes `steps` + 1 points.
      rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
  }
  return rounded;
}

Outline Moved(Outline outline, Vec2 offset) {
  for (Vec2& point : outline) point += offset;
  return outline;
}

float SignedArea(const Outline& outline) {
  float twice = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    // A fan from the first point: in a concave outline, triangles that run the other way subtract
    // what lies outside.
    twice += Turn(outline[0], outline[i - 1], outline[i]);
  }
  return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  const float area = SignedArea(outline);
  if (area == 0) return {};
  // `sense` lets one test serve both directions, and `slack` grows with the shape, so its scale
  // does not matter.
  const float sense = area > 0 ? 1 : -1, slack = 1e-6f * std::abs(area);

  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto corner_at = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i],
                      left[(i + 1) % left.size()]};
  };
  const auto is_ear = [&](const std::array<int, 3>& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A repeated point makes a corner without area, which the test below would refuse; clipping it
    // at once keeps it from blocking its neighbours.
    if (a == b || b == c) return true;
    return sense * Turn(a, b, c) > slack && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             // Compared by position rather than index, so a second point at the same place as a
             // corner does not spoil the ear.
             return p != a && p != b && p != c && sense * Turn(a, b, p) >= -slack &&
                    sense * Turn(b, c, p) >= -slack && sense * Turn(c, a, p) >= -slack;
           });
  };

  std::vector<std::array<int, 3>> triangles;
  std::size_t at = 0;
  while (left.size() >= 3) {
    // What has no ear left is a sliver, and any corner will do to close it.
    for (std::size_t tried = 0; tried < left.size() && !is_ear(corner_at(at)); ++tried) {
      // A full round without an ear leads back to the starting corner, which is then clipped
      // anyway. So each pass removes a point, and n points give n - 2 triangles.
      at = (at + 1) % left.size();
    }
    triangles.push_back(corner_at(at));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    // After the erasure this index already names the next point. Stepping past it spreads the cuts
    // round the shape instead of fanning them from one corner.
    at = (at + 1) % left.size();
  }
  return triangles;
}

Path Spline(const Path& points, int steps) {
  if (points.size() < 3) return points;
  const std::size_t last = points.size() - 1;
  // Sized by the edge that it serves, so that a short edge beside a long one makes no loop.
  const auto handle = [&](std::size_t i, float edge) {
    const Vec3 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 1, last)];
    const float span = Distance(before, points[i]) + Distance(points[i], after);
    // For points one unit apart in a straight line this is 2 * (1 / 2 / 3), a third of the edge,
    // which gives even spacing. Coincident points have no span to divide by.
    return span > 0 ? (after - before) * (edge / span / 3) : kZero;
  };

  Path path;
  for (std::size_t i = 0; i < last; ++i) {
    const Vec3 a = points[i], d = points[i + 1];
    const float edge = Distance(a, d);
    const Vec3 b = a + handle(i, edge), c = d - handle(i + 1, edge);
    // The end of an edge is left to the start of the next, and the very last point is added after
    // the loop.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
      path.push_back(s * s * s * a + 3 * s * t * (s * b + t * c) + t * t * t * d);
    }
  }
  path.push_back(points.back());
  return path;
}

}  // namespace vandrel
