#include "platform/render/shadow_box.h"

#include <glm/ext/matrix_transform.hpp>

namespace vandrel {
namespace {

/// Half the box's length along the sun's rays, in radii: tall things throw shadows from afar.
constexpr float kDepth = 4;

View SunsView(const View& view, Vec3 to_sun, float radius, int map_size) {
  const Quat rotation = LookRotation(-to_sun, kForward);
  const Vec3 centre = view.Eye + view.Forward * (radius * 0.7f);

  // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
  const float texel = 2 * radius / map_size;
  const Vec3 snapped = rotation * (glm::round(Inverse(rotation) * centre / texel) * texel);
  return {{snapped + to_sun * (radius * kDepth), rotation},
          {.NearClip = 0, .FarClip = 2 * kDepth * radius, .OrthographicSize = radius},
          Int2(map_size)};
}

}  // namespace

ShadowBox::ShadowBox(const View& view, Vec3 to_sun, float radius, int map_size)
    : light_(SunsView(view, to_sun, radius, map_size)),
      to_clip_(glm::translate(light_.ToClip, view.Eye - light_.Eye)) {}

}  // namespace vandrel
