#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace vandrel {

enum class LightKind {
  Point,
  Spot,     ///< shines along its object's +z
  Halo,     ///< lights nothing, and shows as a glow that grows with its range; as cheap as a flare
  Ambient,  ///< brightens the whole scene and the sky, from anywhere: lightning
};

/// A light besides the sun. Of the points and spots, only the few nearest the camera shine.
class Light : public Drawable {
 public:
  LightKind Kind = LightKind::Point;
  Color Tint = kWhite;
  float Intensity = 1;
  float Range = 10;      ///< metres at which it has died away
  float SpotAngle = 40;  ///< degrees across the whole cone
  float DayShare = 1;    ///< of its intensity by day; by night it shines whole

  void Submit(DrawQueue& queue) override;
};

/// The glare of a lamp, seen from any side unless something stands in front of it.
class LensFlare : public Drawable {
 public:
  Color Tint = kWhite;
  float Brightness = 1;  ///< 0 hides it; above 1 it swells
  float Radius = 0.6f;   ///< metres at brightness 1; from afar it keeps a few pixels

  void Submit(DrawQueue& queue) override;
};

struct GlowPoint {
  Vec3 Position = kZero;  ///< in the object's own space
  Color Tint = kWhite;
  float Radius = 0.6f;
};

/// Many fixed lamps on one object: street lamps, the lights of a taxiway.
class GlowPoints : public Drawable {
 public:
  explicit GlowPoints(std::vector<GlowPoint> points);

  float DayBrightness = 0;  ///< 0 to 1; by night they are at 1

  void Submit(DrawQueue& queue) override;

 private:
  std::vector<GlowPoint> points_;
  Bounds local_bounds_;
};

}  // namespace vandrel
