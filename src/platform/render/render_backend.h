#pragma once

#include <memory>

#include "platform/render/render_quality.h"
#include "platform/render/texture.h"

namespace vandrel {

class DrawList;
class DrawQueue;

/// What turns queues into pixels. Wherever a target is null, it means the window.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual GraphicsTier Tier() const = 0;

  /// Replaces all that the target showed.
  virtual void DrawScene(const DrawQueue& queue, const SharedTexture& target) = 0;
  virtual void DrawOverlay(const DrawList& list, Int2 window_size) = 0;

  /// The colours come multiplied by their alpha.
  virtual Picture Read(const SharedTexture& target, Int2 size) = 0;

  virtual void WaitUntilDrawn() = 0;
};

/// Draws with the OpenGL ES 3 context of the Window, which must outlive it.
std::unique_ptr<RenderBackend> MakeGlRenderer();

}  // namespace vandrel
