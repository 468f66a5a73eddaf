/*
 * Maps between world and screen points through the pose of the camera's object and its lens, and
 * enters enabled cameras in a list that Graphics keeps. OnEnable appends to it, so Main finds the
 * latest by searching from the back.
 */
#include "platform/render/camera.h"

#include "platform/application.h"
#include "platform/render/graphics.h"

namespace vandrel {

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = Graphics::Get().cameras_;
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                  [](const Camera* camera) { return !camera->Target; });
  return found == cameras.rend() ? nullptr : *found;
}

Int2 Camera::PixelSize() const { return Target ? Target->Size() : Application::Get().ScreenSize; }

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 local = Owner().DirectionToLocal(world - Owner().Position());
  const Vec2 centre = Vec2(PixelSize()) / 2.0f;
  // Half the picture's height in pixels spans this many metres. At 60 degrees and 10 m deep that
  // is 5.77 m, so in a picture 720 high a metre takes 62 pixels. It is 0 in the eye's own plane,
  // where dividing would fail.
  const float half_height = HalfHeightAt(local.z);
  if (half_height == 0) return {centre, local.z};
  return {centre + Vec2(local) * (centre.y / half_height), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 centre = Vec2(PixelSize()) / 2.0f;
  const Vec2 across = (Vec2(screen) - centre) * (HalfHeightAt(screen.z) / centre.y);
  return Owner().WorldPose().Point({across, screen.z});
}

Camera::Sightline Camera::SightlineThrough(Vec2 pixel) const {
  const Vec3 origin = ScreenToWorld({pixel, NearClip});
  return {origin, Normalized(ScreenToWorld({pixel, FarClip}) - origin)};
}

void Camera::OnEnable() { Graphics::Get().cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(Graphics::Get().cameras_, this); }

}  // namespace vandrel
