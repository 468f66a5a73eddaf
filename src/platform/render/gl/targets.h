#pragma once

#include "platform/math.h"
#include "platform/render/gl/gl_objects.h"

namespace vandrel {

// Things to draw into besides the window. Making one leaves its framebuffer bound.

/// Depth as the sun sees it.
struct ShadowTarget {
  explicit ShadowTarget(int size);

  int Size;
  GlFramebuffer Frame;
  GlTexture Depth;
};

/// Stands in for the window, with several samples to a pixel.
struct MultisampleTarget {
  MultisampleTarget(Int2 size, int samples);

  void CopyToWindow() const;

  Int2 Size;
  int Samples;
  GlFramebuffer Frame;
  GlRenderbuffer Colors, Depth;
};

/// Depth to go with whichever texture of this size is being drawn into.
struct TextureTarget {
  explicit TextureTarget(Int2 size);

  void Bind(GLuint texture) const;

  Int2 Size;
  GlFramebuffer Frame;
  GlRenderbuffer Depth;
};

}  // namespace vandrel
