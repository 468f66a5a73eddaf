#include "platform/render/gl/program.h"

#include <stdexcept>

namespace vandrel {
namespace {

constexpr GLsizei kLongestComplaint = 2000;

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* pieces[] = {"#version 300 es\n", source.c_str()};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  char complaint[kLongestComplaint] = "";
  glGetShaderInfoLog(shader, kLongestComplaint, nullptr, complaint);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return complaint;
}

/// The shaders were deleted as they were attached, so detached they are freed, with their source
/// and what the compiler made of it: some 0.1 MiB each in a software driver.
void DetachAll(GLuint program) {
  constexpr GLsizei kMostStages = 2;
  GLuint shaders[kMostStages] = {};
  GLsizei count = 0;
  glGetAttachedShaders(program, kMostStages, &count, shaders);
  for (GLsizei i = 0; i < count; ++i) glDetachShader(program, shaders[i]);
}

}  // namespace

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment)
    : name_(glCreateProgram()) {
  const std::string complaints = Attach(name_, GL_VERTEX_SHADER, vertex);
  Link(complaints + Attach(name_, GL_FRAGMENT_SHADER, fragment));
}

GlProgram::GlProgram(GLenum stage, const std::string& source) : name_(glCreateProgram()) {
  glProgramParameteri(name_, GL_PROGRAM_SEPARABLE, GL_TRUE);
  Link(Attach(name_, stage, source));
}

void GlProgram::Link(const std::string& complaints) {
  glLinkProgram(name_);

  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return DetachAll(name_);
  char complaint[kLongestComplaint] = "";
  glGetProgramInfoLog(name_, kLongestComplaint, nullptr, complaint);
  glDeleteProgram(name_);
  throw std::runtime_error("a shader was refused: " + complaints + complaint);
}

}  // namespace vandrel
