#pragma once

#include <vector>

#include "content/kit/outline.h"

namespace vandrel {

/// Closed rings in space, each with the same number of points, for `MeshBuilder::Loft` to skin.
/// A ring may shrink to a point, for a nose, or to a line, for a bow.
using Sections = std::vector<Path>;

/// Stands an outline in the x-y plane at `origin`.
Path SectionAt(const Outline& outline, Vec3 origin, Vec2 scale = Vec2(1));

/// Rounds off a few sections with `steps` bands from each to the next. The result never bulges
/// beyond its neighbours, so a straight cabin stays straight.
Sections Smoothed(const Sections& sections, int steps);

/// A cut across a fuselage, a nacelle, a float or a car body. Metres.
struct BodyStation {
  float Z = 0;
  float Width = 0;
  float Bottom = 0;
  float Top = 0;
  float UpperSquareness = 2;  ///< 1 is a ridge, 2 round, 4 and more boxy
  float LowerSquareness = 2;  ///< 1 is a V-shaped hull
  float Waist = 0.5f;         ///< where it is widest, from 0 at the bottom to 1 at the top
};

/// Each ring starts on the spine and runs down the right side first.
Sections BodySections(const std::vector<BodyStation>& stations, int sides = 16);

/// A cut across a wing, a fin or a blade.
struct WingStation {
  Vec3 LeadingEdge{0};
  float Chord = 1;          ///< metres, towards -z
  float Thickness = 0.12f;  ///< of the chord
  float Camber = 0;         ///< of the chord
  float Twist = 0;          ///< degrees, nose up
};

/// Sections stand square to the span, so one run of stations can be a wing, a fin or a winglet.
Sections WingSections(const std::vector<WingStation>& stations, int points_per_side = 6);

/// Carries an outline along a path without twisting, with mitred bends. The outline's y starts as
/// near to up as it can.
Sections SweptSections(const Outline& outline, const Path& path);

/// Turns a profile of (radius, y) points about the y axis.
Sections TurnedSections(const std::vector<Vec2>& profile, int sides);

}  // namespace vandrel
