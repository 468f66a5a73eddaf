/*
 * Makes the rings of points that a loft is skinned over, for bodies, wings, swept outlines and
 * turned profiles. Each builder walks its stations, path or profile once and emits one ring per
 * entry, with the same number of points in the same order, since matching indices are what gets
 * joined. Smoothed can then take such a list and put extra rings between the given ones. Input
 * that would leave a direction undefined, such as a repeated path point, is refused with
 * std::invalid_argument.
 */
#include "content/kit/sections.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vandrel {
namespace {

/// The slope between two rates of change that overshoots neither.
Vec3 GentleSlope(Vec3 before, Vec3 after) {
  Vec3 slope(0);
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // This is the harmonic mean, which stays below twice the smaller rate: 2 and 6 give 24 / 8 =
    // 3. Where the rates differ in sign or one is zero, the slope stays 0, so a peak or a flat
    // stretch is kept.
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

/// The mean distance between matching points.
float Gap(const Path& a, const Path& b) {
  if (a.size() != b.size()) throw std::invalid_argument("Sections differ in their point counts");
  float sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += Distance(a[i], b[i]);
  // The floor keeps later divisions by the gap finite when two sections coincide.
  return std::max(1e-6f, sum / static_cast<float>(a.size()));
}

/// The direction of each edge of a path.
std::vector<Vec3> Headings(const Path& path) {
  // Equal neighbours would give a zero vector, which cannot be normalised.
  if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end()) {
    throw std::invalid_argument("A path needs two or more points, each apart from the last");
  }
  std::vector<Vec3> headings;
  for (std::size_t i = 1; i < path.size(); ++i) {
    headings.push_back(glm::normalize(path[i] - path[i - 1]));
  }
  return headings;
}

}  // namespace

Path SectionAt(const Outline& outline, Vec3 origin, Vec2 scale) {
  Path ring;
  for (const Vec2 point : outline) ring.push_back(origin + Vec3(point * scale, 0));
  return ring;
}

Sections Smoothed(const Sections& sections, int steps) {
  // Two sections have only a straight band between them, so there is nothing to round off.
  if (sections.size() < 3) return sections;
  const std::size_t bands = sections.size() - 1;
  std::vector<float> gaps;
  for (std::size_t i = 0; i < bands; ++i) gaps.push_back(Gap(sections[i], sections[i + 1]));

  const auto rate = [&](std::size_t band, std::size_t point) {
    return (sections[band + 1][point] - sections[band][point]) / gaps[band];
  };
  // At the first and last ring both arguments are the same rate, and the mean of a rate with
  // itself is that rate, so the ends run straight out.
  const auto slope = [&](std::size_t ring, std::size_t point) {
    return GentleSlope(rate(ring == 0 ? 0 : ring - 1, point),
                       rate(std::min(ring, bands - 1), point));
  };

  Sections smooth;
  for (std::size_t i = 0; i < bands; ++i) {
    // Each band emits its own first ring but not its last, which the next band supplies, and the
    // final one is added after the loop. Four sections at 5 steps give 3 * 5 + 1 = 16 rings.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
      Path& ring = smooth.emplace_back(sections[i]);
      for (std::size_t point = 0; point < ring.size(); ++point) {
        // A cubic Hermite curve with t factored out. It passes through both sections, and when
        // both slopes equal the band's rate it reduces to a straight line.
        ring[point] += gaps[i] * t *
                       (t * (3 - 2 * t) * rate(i, point) + s * s * slope(i, point) -
                        s * t * slope(i + 1, point));
      }
    }
  }
  smooth.push_back(sections.back());
  return smooth;
}

Sections BodySections(const std::vector<BodyStation>& stations, int sides) {
  Sections sections;
  for (const BodyStation& station : stations) {
    const Outline upper = Superellipse(Vec2(2), station.UpperSquareness, sides);
    const Outline lower = Superellipse(Vec2(2), station.LowerSquareness, sides);
    // With Bottom 0, Top 2 and Waist 0.25 the waist lies at 0.5, so the upper half reaches 1.5 and
    // the lower 0.5. Points at y = 0 land on the waist whichever outline they come from.
    const float waist = std::lerp(station.Bottom, station.Top, station.Waist);
    Path& ring = sections.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const bool above = upper[i].y > 0;
      const Vec2 unit = above ? upper[i] : lower[i];
      const float reach = above ? station.Top - waist : waist - station.Bottom;
      ring.emplace_back(unit.x * station.Width / 2, waist + unit.y * reach, station.Z);
    }
  }
  return sections;
}

Sections WingSections(const std::vector<WingStation>& stations, int points_per_side) {
  Path span;
  // Dropping z keeps sweep out of the span's direction, so a swept wing's sections still run fore
  // and aft.
  for (const WingStation& station : stations) span.emplace_back(Vec2(station.LeadingEdge), 0);
  const std::vector<Vec3> headings = Headings(span);
  const Vec3 forward(0, 0, 1);
  // Keeps up pointing up for a wing built towards -x. It is taken once from the first edge, so a
  // later bend cannot flip the sections.
  const float hand = headings.front().x < 0 ? -1 : 1;

  Sections sections;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const WingStation& station = stations[i];
    const Vec3 outward = headings[i == 0 ? 0 : i - 1] + headings[std::min(i, headings.size() - 1)];
    const Vec3 level_up = hand * glm::normalize(Cross(forward, outward));
    const float twist = Radians(station.Twist);
    // The section turns about its leading edge: a chord of 2 at 30 degrees puts the trailing edge
    // 2 * sin 30 = 1 lower.
    const Vec3 aft = -forward * std::cos(twist) - level_up * std::sin(twist);
    const Vec3 up = level_up * std::cos(twist) - forward * std::sin(twist);
    Path& ring = sections.emplace_back();
    for (const Vec2 point : Aerofoil(station.Thickness, station.Camber, points_per_side)) {
      ring.push_back(station.LeadingEdge + station.Chord * (point.x * aft + point.y * up));
    }
  }
  return sections;
}

Sections SweptSections(const Outline& outline, const Path& path) {
  const std::vector<Vec3> headings = Headings(path);
  // A path that starts almost vertically is nearly parallel to kUp, and their cross product would
  // have no usable direction.
  const Vec3 hint = std::abs(headings[0].y) > 0.999f ? kForward : kUp;
  Vec3 right = glm::normalize(Cross(hint, headings[0]));

  Sections sections;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 in = headings[i == 0 ? 0 : i - 1], out = headings[std::min(i, headings.size() - 1)];
    if (Dot(in, out) < -0.999f) throw std::invalid_argument("A path doubles back on itself");
    const Vec3 mitre = glm::normalize(in + out), up = Cross(in, right);
    Path& ring = sections.emplace_back();
    for (const Vec2 point : outline) {
      const Vec3 offset = point.x * right + point.y * up;
      // Slides the point along the incoming edge onto the mitre plane, where both edges meet. In a
      // right-angled bend, a point 1 to the side within the bend's plane moves 1 along the edge.
      // At the path's ends the mitre equals the heading and nothing moves.
      ring.push_back(path[i] + offset - in * (Dot(offset, mitre) / Dot(in, mitre)));
    }
    // Mirroring in the mitre plane turns right by just the bend, without roll. From +z to +x, a
    // right of +x becomes -z, while one of +y stays.
    right = glm::reflect(right, mitre);
  }
  return sections;
}

Sections TurnedSections(const std::vector<Vec2>& profile, int sides) {
  const Outline spokes = Circle(1, sides);
  Sections sections;
  for (const Vec2 point : profile) {
    Path& ring = sections.emplace_back();
    for (const Vec2 spoke : spokes)
      ring.emplace_back(spoke.x * point.x, point.y, spoke.y * point.x);
  }
  return sections;
}

}  // namespace vandrel
