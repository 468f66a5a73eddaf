#pragma once

#include <array>
#include <vector>

#include "platform/math.h"

namespace vandrel {

/// A closed flat shape that does not cross itself, in either direction of travel.
using Outline = std::vector<Vec2>;

/// A line through space.
using Path = std::vector<Vec3>;

/// Starts at the top and runs clockwise, so that it is always symmetric from left to right.
/// A `squareness` of 1 is a diamond, 2 an ellipse, 4 a rounded square.
Outline Superellipse(Vec2 size, float squareness, int points);
Outline Circle(float radius, int points);
Outline Rectangle(Vec2 low, Vec2 high);
Outline Star(float outer_radius, float inner_radius, int tips = 5);

/// A wing's section from its leading edge at the origin to its trailing edge at x = 1.
/// `thickness` and `camber` are fractions of that chord.
Outline Aerofoil(float thickness, float camber = 0, int points_per_side = 6);

/// Completes the right half of a shape with its mirror image. Ends on x = 0 are not doubled.
Outline Symmetric(const Outline& half);

/// Replaces each corner with `steps` edges that start `radius` before it; 1 step is a chamfer.
Outline Rounded(const Outline& outline, float radius, int steps = 3);

Outline Moved(Outline outline, Vec2 offset);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);

/// Fills an outline, concave or not, with triangles that run the same way as it does.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

/// A smooth path through `points`, with `steps` edges from each to the next.
Path Spline(const Path& points, int steps);

}  // namespace vandrel
