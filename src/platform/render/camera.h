#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/render/texture.h"
#include "platform/scene.h"

namespace vandrel {

/// What a camera takes in, wherever it stands.
struct Lens {
  float FieldOfView = 60;  ///< degrees from the bottom of the picture to its top
  float NearClip = 0.3f;
  float FarClip = 1000;

  /// Half the height of the view in metres; when set, there is no perspective.
  std::optional<float> OrthographicSize;

  uint32_t LayerMask = ~0u;  ///< a bit for each layer that is drawn

  /// How far away the objects of each layer are still drawn; 0 means up to the far plane.
  std::array<float, 32> LayerCullDistances{};
  /// Measures those distances from the camera, so that turning it makes nothing come or go.
  /// Otherwise they are measured along its axis.
  bool SphericalCulling = false;

  bool ShowsFlares = true;

  /// A plain colour in place of the sky and its haze.
  std::optional<Color> Background;

  /// Half the height of the view at that depth, in metres.
  float HalfHeightAt(float depth) const {
    return OrthographicSize ? *OrthographicSize : depth * std::tan(Radians(FieldOfView / 2));
  }
};

/// Looks along its object's +z. Screen points are pixels from the lower left corner, with the depth
/// along the camera's axis as z.
class Camera : public Component, public Lens {
 public:
  struct Sightline {
    Vec3 Origin;     ///< on the near plane
    Vec3 Direction;  ///< of unit length
  };

  explicit Camera(const Lens& lens = {}) : Lens(lens) {}

  /// The one that fills the window: the last enabled of those without a target. May be null.
  static Camera* Main();

  /// Draws into this, every frame, instead of the window. See Graphics::ReadTexture.
  SharedTexture Target;

  /// Of its target, or of the window.
  Int2 PixelSize() const;

  /// Behind the camera z is negative, and x and y come out mirrored.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Sightline SightlineThrough(Vec2 pixel) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vandrel
