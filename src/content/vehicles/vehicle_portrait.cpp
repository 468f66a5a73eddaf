/*
 * Photographs a vehicle so that it just fills a picture of the wanted size. The model is built in
 * a temporary studio, its corners are measured along the camera's axes, and the nearest viewpoint
 * that holds them all is worked out. The studio is destroyed once the picture is taken.
 */
#include "content/vehicles/vehicle_portrait.h"

#include "platform/render.h"

namespace vandrel {
namespace {

constexpr float kFieldOfView = 18;
constexpr float kFill = 0.94f;  ///< of the picture's width or height

/// Every corner that is shown, along the axes of a camera.
std::vector<Vec3> CornersSeen(const Object& model, Quat camera) {
  std::vector<Vec3> corners;
  for (const MeshRenderer* part : model.GetAllBelow<MeshRenderer>(Object::Search::Active)) {
    for (const Vertex& vertex : part->Shape()->Vertices) {
      corners.push_back(Inverse(camera) * part->Owner().PointToWorld(vertex.Position));
    }
  }
  return corners;
}

/// The nearest place from which all the corners are within those slopes of the line of sight.
Vec3 ViewpointFor(const std::vector<Vec3>& corners, Vec2 slopes) {
  // A camera at c holds a corner p when p - slope * p.z is at most c - slope * c.z, and p + slope
  // * p.z at least c + slope * c.z. The extremes of both sides fix c: corners at x = -1 and 1 with
  // z = 0 and a slope of 0.25 give a depth of -4. The lesser depth stands farther back and so
  // suits both directions.
  Vec2 highest(-kInfinity), lowest(kInfinity);
  for (const Vec3 corner : corners) {
    highest = glm::max(highest, Vec2(corner) - slopes * corner.z);
    lowest = glm::min(lowest, Vec2(corner) + slopes * corner.z);
  }
  const Vec2 depths = (lowest - highest) / (2.0f * slopes);
  return {(highest + lowest) / 2.0f, std::min(depths.x, depths.y)};
}

}  // namespace

Picture PhotographVehicle(const std::function<void(Object&)>& build, const PortraitView& view) {
  if (!Graphics::Get().Draws()) return {1, 1};
  Object& studio = Instantiate({"Studio", [&](Object& root) {
                                  root.SetActive(false);
                                  build(root.AddChild("Subject"));
                                }});
  const Object& subject = studio.Child(0);

  const Quat look = FromEuler({view.Elevation, view.Bearing + 180, 0});
  const float slope = kFill * std::tan(Radians(kFieldOfView / 2));
  // The field of view is the vertical one, so the width's slope grows with the picture's shape:
  // 512 by 288 makes it 1.78 times the height's.
  const Vec2 slopes = slope * Vec2(view.Size) / static_cast<float>(view.Size.y);
  const Vec3 viewpoint = ViewpointFor(CornersSeen(subject, look), slopes);

  Portrait portrait{.Size = view.Size, .From = {look * viewpoint, look}};
  portrait.Optics.FieldOfView = kFieldOfView;
  portrait.Optics.NearClip = -viewpoint.z / 4;
  // Given along the camera's axes, so the light comes from above, left and behind the camera at
  // any bearing.
  portrait.Lighting.ToSun = look * Normalized(Vec3(-0.45f, 0.7f, -0.55f));
  Picture picture = Graphics::Get().Photograph(subject, portrait);
  studio.DestroyNow();
  return picture;
}

}  // namespace vandrel
