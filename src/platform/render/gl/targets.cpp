/*
 * Gives render targets their storage in their constructors, at a size that then stays fixed.
 * Attach works on whichever framebuffer is bound, so a constructor binds its own Frame first.
 * MultisampleTarget owns both colour and depth and reaches the window through CopyToWindow, while
 * TextureTarget owns just depth and borrows its colours through Bind.
 */
#include "platform/render/gl/targets.h"

namespace vandrel {
namespace {

void Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, Int2 size,
            int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // With 0 samples, as TextureTarget asks, this makes ordinary single-sampled storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

ShadowTarget::ShadowTarget(int size) : Size(size) {
  glBindTexture(GL_TEXTURE_2D, Depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a sampler2DShadow lookup return the result of the depth comparison. Without it, OpenGL
  // ES 3 treats a depth texture with linear filters as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, Frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth, 0);
}

MultisampleTarget::MultisampleTarget(Int2 size, int samples) : Size(size), Samples(samples) {
  // Samples can only be copied to a buffer of the very same format.
  GLint window_alpha = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Answers for the framebuffer bound at the time, hence the brief switch to the window's.
  glGetIntegerv(GL_ALPHA_BITS, &window_alpha);
  glBindFramebuffer(GL_FRAMEBUFFER, Frame);
  Attach(GL_COLOR_ATTACHMENT0, Colors, window_alpha > 0 ? GL_RGBA8 : GL_RGB8, size, samples);
  Attach(GL_DEPTH_ATTACHMENT, Depth, GL_DEPTH_COMPONENT24, size, samples);
}

void MultisampleTarget::CopyToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Resolving samples in OpenGL ES 3 demands identical rectangles, so nothing can be scaled here.
  glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, Size.x, Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

TextureTarget::TextureTarget(Int2 size) : Size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Frame);
  Attach(GL_DEPTH_ATTACHMENT, Depth, GL_DEPTH_COMPONENT24, size, 0);
}

void TextureTarget::Bind(GLuint texture) const {
  glBindFramebuffer(GL_FRAMEBUFFER, Frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace vandrel
