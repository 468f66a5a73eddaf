#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/render_backend.h"

namespace vandrel {

class Drawable;

/// How to photograph an object apart from its scene.
struct Portrait {
  Int2 Size{256, 256};
  Pose From;  ///< the camera's, in the world
  Lens Optics{.FieldOfView = 30, .Background = kClear};
  Environment Lighting;
};

/// What the last frame in the window took.
struct DrawStatistics {
  size_t Batches = 0;
  size_t Triangles = 0;
};

/// Draws the scene. With no back end it only keeps its lists, and every picture comes out blank.
///
///     Runtime::Install<Window>(settings);
///     Runtime::Install<Graphics>(MakeGlRenderer());
class Graphics : public System {
 public:
  static Graphics& Get() { return Runtime::Get<Graphics>(); }

  explicit Graphics(std::unique_ptr<RenderBackend> backend = nullptr);
  ~Graphics() override;

  Fog Haze;

  /// False with no back end, when work that is only for the eye can be left out.
  bool Draws() const { return backend_ != nullptr; }
  GraphicsTier Tier() const;

  /// 0 (low), 1 (medium) or 2 (high): shadows, smooth edges and lamps.
  void SetPreset(int preset) { preset_ = preset; }
  int Preset() const { return preset_; }

  /// Of the atmosphere that holds, or else a clear day.
  const Environment& Lighting() const;

  /// For renderers that were given no material.
  const SharedMaterial& PlainSurface() const { return plain_surface_; }

  /// Lays the list over the window. For the DrawOverlay turn of a system.
  void Draw(const DrawList& list);

  /// What the window shows, between Runtime::Draw and Window::Present.
  Picture ReadScreen();

  /// Hands the next finished frame to `receive`; with no back end, it never comes.
  void CaptureScreen(std::function<void(const Picture&)> receive);

  /// For the loop to call between Runtime::Draw and Window::Present.
  void DeliverCaptures();

  /// What the texture shows. If it is a camera's target, that camera draws afresh first.
  Picture ReadTexture(const SharedTexture& texture);

  /// Draws `subject` and what is switched on below it, with smooth edges and nothing else in view.
  /// The subject itself may be inactive.
  Picture Photograph(const Object& subject, const Portrait& portrait);

  /// Blocks until the driver has really drawn all it was given: for timing frames.
  void WaitUntilDrawn();
  const DrawStatistics& Statistics() const { return statistics_; }

  void DrawScene() override;

 private:
  friend class Atmosphere;
  friend class Camera;
  friend class Drawable;

  void DrawFrom(const Camera& camera);
  void Render(const std::vector<Drawable*>& drawables, const SharedTexture& target);

  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<DrawQueue> queue_;
  int preset_ = 1;
  Environment clear_day_;
  SharedMaterial plain_surface_ = MakeMaterial();
  DrawStatistics statistics_;
  std::vector<std::function<void(const Picture&)>> captures_;

  // The running components of each kind.
  std::vector<Atmosphere*> atmospheres_;
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
};

}  // namespace vandrel
