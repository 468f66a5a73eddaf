#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl31.h>

namespace vandrel {

/// Owns one of the driver's objects.
template <auto Generate, auto Delete>
class GlHandle {
 public:
  GlHandle() { Generate(1, &name_); }
  ~GlHandle() { Delete(1, &name_); }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;
using GlPipeline = GlHandle<glGenProgramPipelines, glDeleteProgramPipelines>;

inline bool HasExtension(std::string_view name) {
  const std::string_view all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return all.find(name) != std::string_view::npos;
}

/// Gives the buffer new contents, and leaves it bound.
template <class List>
void FillBuffer(GLenum target, const GlBuffer& buffer, const List& list, GLenum usage) {
  const std::span bytes = std::as_bytes(std::span(list));
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// The driver takes offsets into the bound buffer in the form of pointers.
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an input of the vertex program from the bound array buffer: floats, or bytes as fractions
/// of 1.
inline void FeedInput(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

inline void SetCapability(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

}  // namespace vandrel
