#pragma once

namespace vandrel {

/// What the device is good for. Drawing in software is the lowest tier.
enum class GraphicsTier { Lowest, Standard };

/// The costly parts of drawing.
struct RenderQuality {
  /// Presets run from 0 (low) to 2 (high).
  static RenderQuality Preset(int preset, GraphicsTier tier) {
    const bool strong = tier != GraphicsTier::Lowest;
    if (preset <= 0) return {.MaxLamps = 2};
    if (preset == 1) {
      return {.ShadowRadius = 55, .ShadowMapSize = strong ? 2048 : 1024, .Samples = strong ? 4 : 1};
    }
    return {.ShadowRadius = 110, .ShadowMapSize = strong ? 4096 : 1536, .Samples = 4};
  }

  static constexpr int kMostLamps = 4;

  float ShadowRadius = 0;  ///< metres round a point ahead of the camera; 0 for no shadows
  int ShadowMapSize = 0;
  int Samples = 1;            ///< to a pixel, for smooth edges
  int MaxLamps = kMostLamps;  ///< point and spot lights that shine at once
};

}  // namespace vandrel
