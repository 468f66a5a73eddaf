#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_store.h"
#include "platform/render/gl/program.h"

namespace vandrel {

/// Draws flat lists into the bound framebuffer.
class OverlayPainter {
 public:
  explicit OverlayPainter(GpuStore& store);

  void Paint(const DrawList& list, Int2 size);

 private:
  GpuStore& store_;
  GlProgram program_;
  GlVertexArray layout_;
  GlBuffer vertices_, indices_;
};

}  // namespace vandrel
