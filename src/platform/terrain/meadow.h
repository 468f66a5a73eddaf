#pragma once

#include "platform/terrain/terrain.h"

namespace vandrel {

/// Draws a terrain's grass. It stores none: the tufts near the camera are scattered anew for each
/// frame, always in the same places.
class Meadow {
 public:
  explicit Meadow(const Landscape& land)
      : land_(land), surface_{.Pattern = land.GrassTuft, .Blending = Blend::Cutout} {}

  void Submit(DrawQueue& queue, Vec3 origin, const TerrainDetail& detail) const;

 private:
  void SubmitPlot(DrawQueue& queue, Int2 plot, Vec3 origin, const TerrainDetail& detail,
                  const DeflatedPicture& colors) const;
  Color GroundColorAt(Vec2 place, const DeflatedPicture& colors) const;

  const Landscape& land_;
  Material surface_;
};

}  // namespace vandrel
