#pragma once

#include <string>

#include "platform/render/gl/gl_objects.h"

namespace vandrel {

/// A linked pair of shaders, or one stage alone that a pipeline joins to others.
class GlProgram {
 public:
  /// The sources go without their #version line. Throws with the driver's complaint.
  GlProgram(const std::string& vertex, const std::string& fragment);
  GlProgram(GLenum stage, const std::string& source);
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  operator GLuint() const { return name_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  void Link(const std::string& complaints);

  GLuint name_;
};

}  // namespace vandrel
