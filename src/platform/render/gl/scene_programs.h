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
/// a fragment program joined to a vertex program that other looks share.
class SceneProgram {
 public:
  SceneProgram(const std::string& vertex, const std::string& fragment);
  SceneProgram(const GlProgram& vertex, const std::string& fragment);

  void Use() const;
  void Set(const SceneUniform& uniform, std::span<const Vec4> values) const;

  SceneUniform Tint, PatternPlace, Values;

 private:
  void Prepare(const GlProgram& program) const;
  SceneUniform Find(const char* name) const;

  GlProgram shading_;
  const GlProgram* placing_ = nullptr;  ///< its vertex stage, when joined
  std::optional<GlPipeline> pipeline_;
};

/// Compiles, when it is first needed, a program with just the features that a batch uses. A
/// software driver pays for every branch, taken or not.
class ScenePrograms {
 public:
  explicit ScenePrograms(GraphicsTier tier);

  const SceneProgram& For(const DrawBatch& batch, Pass pass, bool emits);

 private:
  GraphicsTier tier_;
  /// A software driver makes its own code for every vertex program, a twentieth of a second each
  /// on the first launch, and most looks differ only in their pixels.
  bool joins_stages_;
  std::map<std::string, GlProgram> vertex_programs_;
  std::map<std::pair<const char*, uint32_t>, SceneProgram> programs_;
};

}  // namespace vandrel
