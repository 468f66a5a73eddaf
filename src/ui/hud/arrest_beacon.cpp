/*
 * Projects the target onto the window each frame and shows an edge arrow only while it lies
 * outside the left and right edges or behind the camera. The height last seen is kept, so the
 * arrow starts level with where the target left.
 */
#include "ui/hud/arrest_beacon.h"

#include "platform/render.h"

namespace vandrel {

void ArrestBeacon::OnFrame() {
  Image& arrow = Owner().Need<Image>();
  const Camera* camera = Camera::Main();
  if (!Target || !camera) return arrow.SetEnabled(false);

  const Vec2 window = camera->PixelSize();
  const Vec3 seen = camera->WorldToScreen(Target->Position());
  const bool in_view = seen.x > 0 && seen.x < window.x && seen.z >= 0;
  arrow.SetEnabled(!in_view);
  if (in_view) {
    height_ = seen.y;
    return;
  }

  const bool left = (seen.x <= window.x / 2) == (seen.z >= 0);  // behind, the sides are swapped
  const float inset = 75 * Owner().NeedAbove<Canvas>().ScaleFactor();
  arrow.Source = left ? LeftArrow : RightArrow;
  // Drifts towards mid-window, since the projected height of an unseen target is not used.
  height_ = Lerp(height_, window.y / 2, 3 * Time::Delta());
  Owner().SetPosition({left ? inset : window.x - inset, height_, 0});
}

}  // namespace vandrel
