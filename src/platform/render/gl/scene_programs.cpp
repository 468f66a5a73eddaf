#include "platform/render/gl/scene_programs.h"

#include "platform/render/gl/shader_library.h"

namespace vandrel {
namespace {

/// Declarations that send the uniforms through the vertex program, as flat inputs of the fragment
/// program. A software driver checks the bounds of every uniform that it reads, for every few
/// pixels, which is a fifth of the cost of a large surface; flat inputs it reads for next to
/// nothing.
std::pair<std::string, std::string> RelayUniforms() {
  std::string vertex, fragment, copies;
  const auto relay = [&](std::string_view name, std::string_view extent) {
    vertex += fmt::format("flat out vec4 f{}{};\n", name, extent);
    fragment += fmt::format("flat in vec4 f{0}{1};\n#define u{0} f{0}\n", name, extent);
    copies += fmt::format(" f{0} = u{0};", name);
  };
  for (const char* name : {"Eye", "ToSun", "Sunlight", "SkyLight", "GroundLight", "Zenith",
                           "Horizon", "SunwardHorizon", "Sunward", "Haze"}) {
    relay(name, "");
  }
  relay("Values", "[6]");
  return {vertex + "#define RELAY" + copies + "\n", fragment};
}

}  // namespace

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
  const bool relayed = tier_ == GraphicsTier::Lowest && colored && surface.Order < 0;
  const bool sprite = !batch.Shape && !custom && !batch.Shadowed && !emits && surface.Shine == 0;
  const std::pair<const char*, bool> features[] = {
      {"CASTER", !colored},
      {"CUTOUT", cutout},
      {"SEE_THROUGH", surface.IsSeeThrough()},
      {"ADDITIVE", surface.Blending == Blend::Additive},
      {"PATTERN", surface.Pattern && (colored || cutout)},
      {"EMISSION_PATTERN", colored && emits && surface.EmissionPattern},
      {"LIT", lit},
      {"SPRITE", sprite},
      {"RELAYED", relayed},
      {"TWO_SIDED", lit && surface.TwoSided && batch.Shape},
      {"SHINY", lit && surface.Shine > 0},
      {"SHADOWED", lit && batch.Shadowed},
      {"LAMPLIT", lit && batch.Lamplit},
  };

  const char* shade = custom ? surface.Custom->Source : sprite ? kSpriteShade : kPlainShade;
  const int variant = custom ? surface.Custom->Variant : 0;
  std::pair<const char*, uint32_t> key(shade, variant);
  for (const auto& [name, wanted] : features) key.second = key.second << 1 | wanted;
  if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

  std::string head = fmt::format("#define VARIANT {}\n", variant);
  for (const auto& [name, wanted] : features) {
    if (wanted) head += fmt::format("#define {}\n", name);
  }
  head += kFrameBlock;
  const auto [sent, received] = relayed ? RelayUniforms() : std::pair<std::string, std::string>();
  return programs_
      .try_emplace(key, head + sent + "#define PASSED out\n" + kSceneLibrary + kSceneVertex,
                   head + received + "#define PASSED in\n" + kSceneLibrary + shade + kFragmentMain)
      .first->second;
}

}  // namespace vandrel
