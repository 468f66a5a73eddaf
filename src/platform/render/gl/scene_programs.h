#pragma once

#include <map>
#include <optional>
#include <span>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/program.h"

namespace vandrel {

enum class Pass { Shadow, Color };

inline constexpr GLuint kFrameBinding = 0;
inline constexpr int kShadowMapUnit = 3;

/// Where one of a scene program's uniforms lives: in its vertex stage or its fragment stage.
struct SceneUniform {
  GLuint Owner = 0;
  GLint Place = -1;
};

/// The shaders for one look: one linked program, or, where the driver joins stages in pipelines,
/// two that other looks share.
class SceneProgram {
 public:
  /// The same program twice for one that is linked.
  SceneProgram(const GlProgram& vertex, const GlProgram& fragment);

  void Use() const;
  void Set(const SceneUniform& uniform, std::span<const Vec4> values) const;

  SceneUniform Tint, PatternPlace, Values;

 private:
  SceneUniform Find(const char* name) const;

  const GlProgram& vertex_;
  const GlProgram& fragment_;
  std::optional<GlPipeline> pipeline_;  ///< when they are two
};

/// Compiles, when it is first needed, a program with just the features that a batch uses. A
/// software driver pays for every branch, taken or not.
class ScenePrograms {
 public:
  ScenePrograms();

  const SceneProgram& For(const DrawBatch& batch, Pass pass, bool emits);

 private:
  /// Each is made once for its sources.
  const GlProgram& Linked(const std::string& vertex, const std::string& fragment);
  const GlProgram& Stage(GLenum stage, const std::string& source);

  /// A software driver makes its own code for every program, a twentieth of a second each on
  /// the first launch, and most looks differ only in their pixels, or only in their vertices.
  bool joins_stages_;
  std::map<std::string, GlProgram> compiled_;
  std::map<std::pair<const char*, uint32_t>, SceneProgram> programs_;
};

}  // namespace vandrel
