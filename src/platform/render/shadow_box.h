#pragma once

#include "platform/render/view.h"

namespace vandrel {

/// The part of the scene, just ahead of the camera, in which the sun casts shadows.
class ShadowBox {
 public:
  /// `radius` is half its width in metres, and `map_size` its width in texels.
  ShadowBox(const View& view, Vec3 to_sun, float radius, int map_size);

  bool Touches(const Bounds& bounds) const { return light_.Sees(bounds); }

  /// Onto -1..1 along each axis, from world axes with the camera as their origin.
  const Mat4& ToClip() const { return to_clip_; }

  int MapSize() const { return light_.Size.x; }
  float TexelSize() const { return light_.PixelSizeAt(0); }

 private:
  View light_;
  Mat4 to_clip_;
};

}  // namespace vandrel
