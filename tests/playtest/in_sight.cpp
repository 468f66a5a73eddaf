/*
 * Checks a point against the main camera's screen, then casts a line to it.
 */
#include "playtest/in_sight.h"

#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace vandrel {

bool InSight(Vec3 point) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 screen = camera->WorldToScreen(point);
  const Int2 size = camera->PixelSize();
  // Points behind the camera are ruled out by their depth.
  if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(size.x) ||
      screen.y > static_cast<float>(size.y)) {
    return false;
  }
  // Only these layers hide a point; anything on another layer does not.
  const LayerMask land = MaskOf(GroundLayer, MediumSceneryLayer, LargeSceneryLayer);
  return !Physics::Linecast(camera->Owner().Position(), point, land, Triggers::Skip);
}

}  // namespace vandrel
