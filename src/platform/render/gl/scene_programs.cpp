#include "platform/render/gl/scene_programs.h"

#include "platform/render/gl/shader_library.h"

namespace vandrel {

SceneProgram::SceneProgram(const std::string& vertex, const std::string& fragment)
    : Code(vertex, fragment),
      Tint(Code.Uniform("uTint")),
      PatternPlace(Code.Uniform("uPatternPlace")),
      Values(Code.Uniform("uValues")) {
  glUseProgram(Code);
  glUniformBlockBinding(Code, glGetUniformBlockIndex(Code, "Frame"), kFrameBinding);
  glUniform1i(Code.Uniform("uTexture0"), 0);
  glUniform1i(Code.Uniform("uTexture1"), 1);
  glUniform1i(Code.Uniform("uTexture2"), 2);
  glUniform1i(Code.Uniform("uShadowMap"), kShadowMapUnit);
}

const SceneProgram& ScenePrograms::For(const DrawBatch& batch, Pass pass, bool emits) {
  const Material& surface = *batch.Surface;
  const bool cutout = surface.Blending == Blend::Cutout;
  const bool colored = pass == Pass::Color;
  const bool custom = surface.Custom && (colored || cutout);
  const bool lit = colored && surface.Lit;
  const std::pair<const char*, bool> features[] = {
      {"CASTER", !colored},
      {"CUTOUT", cutout},
      {"SEE_THROUGH", surface.IsSeeThrough()},
      {"ADDITIVE", surface.Blending == Blend::Additive},
      {"PATTERN", surface.Pattern && (colored || cutout)},
      {"EMISSION_PATTERN", colored && emits && surface.EmissionPattern},
      {"LIT", lit},
      {"TWO_SIDED", lit && surface.TwoSided && batch.Shape},
      {"SHINY", lit && surface.Shine > 0},
      {"SHADOWED", lit && batch.Shadowed},
      {"LAMPLIT", lit && batch.Lamplit},
  };

  const int variant = custom ? surface.Custom->Variant : 0;
  std::pair<const char*, uint32_t> key(custom ? surface.Custom->Source : kPlainShade, variant);
  for (const auto& [name, wanted] : features) key.second = key.second << 1 | wanted;
  if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

  std::string head = fmt::format("#define VARIANT {}\n", variant);
  for (const auto& [name, wanted] : features) {
    if (wanted) head += fmt::format("#define {}\n", name);
  }
  head += kFrameBlock;
  return programs_
      .try_emplace(key, head + kSceneVertex, head + kFragmentLibrary + key.first + kFragmentMain)
      .first->second;
}

}  // namespace vandrel
