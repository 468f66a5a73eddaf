#pragma once

#include <array>

#include "platform/render/camera.h"

namespace vandrel {

/// A box along the world's axes round a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& local, const Mat4& to_world);

inline Bounds Moved(const Bounds& bounds, Vec3 offset) {
  return {bounds.Min + offset, bounds.Max + offset};
}

/// One look at the scene: where from, through what lens, onto how many pixels.
struct View {
  View(const Pose& pose, const Lens& lens, Int2 size);

  /// Whether any of the box may lie inside the picture.
  bool Sees(const Bounds& bounds) const;

  /// Whether that layer is drawn at all, and as far out as the box, in whichever direction.
  bool Reaches(const Bounds& bounds, int layer) const;

  /// To the nearest point of the box.
  float DistanceTo(const Bounds& bounds) const {
    return Distance(Eye, glm::clamp(Eye, bounds.Min, bounds.Max));
  }

  /// The metres that one pixel covers at that distance.
  float PixelSizeAt(float distance) const {
    return Optics.OrthographicSize ? pixel_size_ : pixel_size_ * distance;
  }

  Lens Optics;
  Int2 Size;
  Vec3 Eye, Right, Up, Forward;

  /// From world axes with the eye as their origin. Leaving the eye's place out of the matrix keeps
  /// things steady kilometres from the world's origin.
  Mat4 ToClip;

 private:
  std::array<Vec4, 6> planes_;  ///< facing inwards, with the eye as their origin
  float pixel_size_;            ///< at a depth of one metre
};

}  // namespace vandrel
