#pragma once

#include <map>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/program.h"

namespace vandrel {

enum class Pass { Shadow, Color };

inline constexpr GLuint kFrameBinding = 0;
inline constexpr int kShadowMapUnit = 3;

struct SceneProgram {
  SceneProgram(const std::string& vertex, const std::string& fragment);

  GlProgram Code;
  GLint Tint, PatternPlace, Values;
};

/// Compiles, when it is first needed, a program with just the features that a batch uses. A
/// software driver pays for every branch, taken or not.
class ScenePrograms {
 public:
  explicit ScenePrograms(GraphicsTier tier) : tier_(tier) {}

  const SceneProgram& For(const DrawBatch& batch, Pass pass, bool emits);

 private:
  GraphicsTier tier_;
  std::map<std::pair<const char*, uint32_t>, SceneProgram> programs_;
};

}  // namespace vandrel
