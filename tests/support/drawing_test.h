#pragma once

#include "platform/application.h"
#include "platform/render.h"
#include "platform/window.h"
#include "support/scene_test.h"

namespace vandrel {

/// A runtime that really draws, with no display, and a camera at the origin that looks along +z.
class DrawingTest : public SceneTest {
 protected:
  explicit DrawingTest(Int2 size = {320, 180}) {
    Runtime::Install<Window>(WindowSettings{.Size = size, .Offscreen = true});
    Runtime::Install<Graphics>(MakeGlRenderer());
    camera_ = Make("Camera").Add<Camera>();
  }

  Picture Shoot() {
    runtime_.Draw();
    return Graphics::Get().ReadScreen();
  }

  /// Draws, and gives the colour at which a point of the world shows.
  Color ColorAt(Vec3 world) {
    const Vec3 pixel = camera_->WorldToScreen(world);
    const Picture screen = Shoot();
    const Int2 at(pixel);
    if (screen.Contains(at.x, at.y)) return screen.At(at.x, at.y).Unpacked();
    ADD_FAILURE() << "the point is off the screen";
    return kClear;
  }

  void PlaceCamera(Vec3 position, Vec3 target) {
    camera_->Owner().SetPosition(position);
    camera_->Owner().LookAt(target);
  }

  /// A rectangle round the origin; `right` and `up`, seen from its front, reach to its edges.
  static SharedMesh Panel(Vec3 right = kRight, Vec3 up = kUp) {
    const Vec3 normal = Normalized(Cross(up, right));
    return Share({{{-right - up, normal, {0, 0}},
                   {-right + up, normal, {0, 1}},
                   {right + up, normal, {1, 1}},
                   {right - up, normal, {1, 0}}},
                  {0, 1, 2, 0, 2, 3}});
  }

  static MeshRenderer& Show(SharedMesh shape, Vec3 position, Material surface = {}) {
    Object& object = Make("Shown");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(shape), MakeMaterial(std::move(surface)));
  }

  static float Brightness(Color color) { return (color.R + color.G + color.B) / 3; }

  Ref<Camera> camera_;
};

inline void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.R, color.G, color.B, color.A);
}

MATCHER_P(LooksLike, expected, "") {
  return std::max({std::abs(arg.R - expected.R), std::abs(arg.G - expected.G),
                   std::abs(arg.B - expected.B), std::abs(arg.A - expected.A)}) < 0.03f;
}

}  // namespace vandrel
