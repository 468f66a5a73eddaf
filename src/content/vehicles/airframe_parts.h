#pragma once

#include <optional>

#include "content/vehicles/body_shape.h"

// What aeroplanes and helicopters are both made of, besides bodies and lifting surfaces.

namespace vandrel {

inline constexpr Color kBladeTip = Color::Hex(0xffc928);

struct AirframeStrut {
  Vec3 From, To;
  float Radius;
  Color Paint;
};

struct GearLeg {
  Vec3 Top{0};   ///< where it is hinged
  Vec2 Foot{0};  ///< x and z
  float Radius = 0.3f;
  int Wheels = 1;             ///< 1, or pairs
  std::optional<Color> Spat;  ///< the paint of its fairing
};

AirframeStrut ReadStrut(const Table& row, const PaintScheme& palette);
GearLeg ReadGearLeg(const Table& row, const PaintScheme& palette);

MeshBuilder SculptStrut(const AirframeStrut& strut);
MeshBuilder SculptLegStrut(const GearLeg& leg, Vec3 hub);
MeshBuilder SculptLegWheels(const GearLeg& leg, Vec3 hub);

/// The body with its glass see-through, for a part finished as ClearGlass.
MeshBuilder SculptCanopy(const BodyShape& canopy);

}  // namespace vandrel
