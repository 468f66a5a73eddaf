/*
 * Works out what a camera can see. The constructor derives the clip matrix, six planes and the
 * pixel size from a pose and a lens; Sees and Reaches then test world boxes against them, first
 * moving each box's centre to be relative to the eye where a plane or depth needs it.
 */
#include "platform/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vandrel {
namespace {

Mat4 Projection(const Lens& lens, float aspect) {
  if (!lens.OrthographicSize) {
    return glm::perspectiveLH_NO(Radians(lens.FieldOfView), aspect, lens.NearClip, lens.FarClip);
  }
  const Vec2 half(*lens.OrthographicSize * aspect, *lens.OrthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.NearClip, lens.FarClip);
}

}  // namespace

Bounds Transformed(const Bounds& local, const Mat4& to_world) {
  if (local.IsEmpty()) return local;
  const Vec3 centre = to_world * Vec4(local.Center(), 1);
  const Vec3 half = local.Size() / 2.0f;
  // Each turned axis adds its absolute share, so a box of half sizes 1, 1, 1 turned 45 degrees
  // about y reaches about 1.41 along x and z.
  const Vec3 reach = glm::abs(Vec3(to_world[0])) * half.x + glm::abs(Vec3(to_world[1])) * half.y +
                     glm::abs(Vec3(to_world[2])) * half.z;
  return {centre - reach, centre + reach};
}

// The matrix and the pixel size divide by the clamped Size, so it must stay declared ahead of
// them.
View::View(const Pose& pose, const Lens& lens, Int2 size)
    : Optics(lens),
      Size(glm::max(size, 1)),
      Eye(pose.Position),
      Right(pose.Rotation * kRight),
      Up(pose.Rotation * kUp),
      Forward(pose.Rotation * kForward),
      ToClip(Projection(lens, static_cast<float>(Size.x) / Size.y) *
             glm::mat4_cast(Inverse(pose.Rotation))),
      pixel_size_(2 * lens.HalfHeightAt(1) / Size.y) {
  // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 are the left and right planes, and
  // likewise for y. The near plane passes through the eye itself.
  const Mat4 rows = glm::transpose(ToClip);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], Vec4(Forward, 0),  Vec4(-Forward, lens.FarClip)};
}

bool View::Sees(const Bounds& bounds) const {
  const Vec3 centre = bounds.Center() - Eye;
  const Vec3 half = bounds.Size() / 2.0f;
  return std::all_of(planes_.begin(), planes_.end(), [&](Vec4 plane) {
    // Tests the corner furthest along the plane's normal; if even that is outside, the whole box
    // is.
    return Dot(Vec3(plane), centre) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

bool View::Reaches(const Bounds& bounds, int layer) const {
  if (!(Optics.LayerMask >> layer & 1)) return false;
  const float limit = Optics.LayerCullDistances[layer];
  if (limit <= 0) return true;
  if (Optics.SphericalCulling) return DistanceTo(bounds) <= limit;
  // Without spherical culling the limit applies to the depth of the box's nearest corner.
  return Dot(Forward, bounds.Center() - Eye) - Dot(glm::abs(Forward), bounds.Size() / 2.0f) <=
         limit;
}

}  // namespace vandrel
