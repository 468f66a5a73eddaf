/*
 * Picks, and on first need builds, the shader program for a batch. For boils the batch and pass
 * down to a set of flags; these form the key under which finished programs are kept, and become
 * the #defines put before the shared sources. Below that, compiled programs are kept by their
 * source text, so different keys can share them. Where the driver can join separate stages, vertex
 * and fragment are compiled apart and paired in a pipeline; elsewhere each pair is linked whole. A
 * SceneProgram only refers to its compiled parts, which must outlive it.
 */
#include "platform/render/gl/scene_programs.h"

#include "platform/render/gl/shader_library.h"

namespace vandrel {
namespace {

// Texture units and block bindings stay with a program, so they are set once, after linking.
// glUniform1i acts on the program in use, hence the first line; names that a program lacks are
// ignored. The program is left in use, so callers must still call Use before drawing.
const GlProgram& Prepared(const GlProgram& program) {
  glUseProgram(program);
  if (const GLuint frame = glGetUniformBlockIndex(program, "Frame"); frame != GL_INVALID_INDEX)
    glUniformBlockBinding(program, frame, kFrameBinding);
  glUniform1i(program.Uniform("uTexture0"), 0);
  glUniform1i(program.Uniform("uTexture1"), 1);
  glUniform1i(program.Uniform("uTexture2"), 2);
  glUniform1i(program.Uniform("uShadowMap"), kShadowMapUnit);
  return program;
}

}  // namespace

SceneProgram::SceneProgram(const GlProgram& vertex, const GlProgram& fragment)
    : vertex_(vertex), fragment_(fragment) {
  // The same object passed twice means a pair linked whole, which needs no pipeline.
  if (&vertex != &fragment) {
    pipeline_.emplace();
    glUseProgramStages(*pipeline_, GL_VERTEX_SHADER_BIT, vertex);
    glUseProgramStages(*pipeline_, GL_FRAGMENT_SHADER_BIT, fragment);
  }
  Tint = Find("uTint");
  PatternPlace = Find("uPatternPlace");
  Values = Find("uValues");
}

void SceneProgram::Use() const {
  if (!pipeline_) return glUseProgram(fragment_);
  // A program in use takes precedence over a bound pipeline.
  glUseProgram(0);
  glBindProgramPipeline(*pipeline_);
}

// Uniforms that the program lacks are skipped; for others there must be at least one value.
// Without a pipeline the program has to be in use already.
void SceneProgram::Set(const SceneUniform& uniform, std::span<const Vec4> values) const {
  if (uniform.Place < 0) return;
  const auto count = static_cast<GLsizei>(values.size());
  if (pipeline_) return glProgramUniform4fv(uniform.Owner, uniform.Place, count, &values[0].x);
  glUniform4fv(uniform.Place, count, &values[0].x);
}

// The fragment stage is asked first, so a name that both separate stages use would be set only
// there.
SceneUniform SceneProgram::Find(const char* name) const {
  if (const GLint place = fragment_.Uniform(name); place >= 0) return {fragment_, place};
  return {vertex_, vertex_.Uniform(name)};
}

ScenePrograms::ScenePrograms() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  joins_stages_ = major > 3 || (major == 3 && minor >= 1);
}

const GlProgram& ScenePrograms::Linked(const std::string& vertex, const std::string& fragment) {
  const auto [found, made] = compiled_.try_emplace(vertex + fragment, vertex, fragment);
  return made ? Prepared(found->second) : found->second;
}

const GlProgram& ScenePrograms::Stage(GLenum stage, const std::string& source) {
  const auto [found, made] = compiled_.try_emplace(source, stage, source);
  return made ? Prepared(found->second) : found->second;
}

const SceneProgram& ScenePrograms::For(const DrawBatch& batch, Pass pass, bool emits) {
  const Material& surface = *batch.Surface;
  const bool cutout = surface.Blending == Blend::Cutout;
  const bool colored = pass == Pass::Color;
  // A caster that cuts nothing out writes only depth, so it drops its custom shade and shares the
  // plain one.
  const bool custom = surface.Custom && (colored || cutout);
  const bool lit = colored && surface.Lit;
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
      {"TWO_SIDED", lit && surface.TwoSided && batch.Shape},
      {"SHINY", lit && surface.Shine > 0},
      {"SHADOWED", lit && batch.Shadowed},
      {"LAMPLIT", lit && batch.Lamplit},
  };

  const char* shade = custom ? surface.Custom->Source : sprite ? kSpriteShade : kPlainShade;
  const int variant = custom ? surface.Custom->Variant : 0;
  std::pair<const char*, uint32_t> key(shade, variant);
  // The twelve flags are shifted in below the variant: variant 3 with only the last flag set gives
  // 3 * 4096 + 1 = 12289.
  for (const auto& [name, wanted] : features) key.second = key.second << 1 | wanted;
  if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

  // Sprites are lit by the vertex, everything else by the pixel. A caster that cuts nothing out
  // needs only its vertices' places.
  const auto lights = [](std::string_view name) { return name == "LIT" || name == "LAMPLIT"; };
  // Only these names reach the vertex source. Two surfaces that differ just in PATTERN thus have
  // the same vertex text, and separate stages compile it once.
  const auto placed = [&](std::string_view name) {
    return name == "CASTER" || name == "SPRITE" || (sprite && lights(name)) ||
           (!colored && name == "CUTOUT");
  };
  std::string head = fmt::format("#define VARIANT {}\n", variant), vertex_head;
  for (const auto& [name, wanted] : features) {
    if (wanted && !(sprite && lights(name))) head += fmt::format("#define {}\n", name);
    if (wanted && placed(name)) vertex_head += fmt::format("#define {}\n", name);
  }
  const std::string vertex =
      vertex_head + kFrameBlock + "#define PASSED out\n" + kSceneLibrary + kSceneVertex;
  const std::string fragment =
      head + kFrameBlock + "#define PASSED in\n" + kSceneLibrary + shade + kFragmentMain;
  if (!joins_stages_) {
    const GlProgram& both = Linked(vertex, fragment);
    return programs_.try_emplace(key, both, both).first->second;
  }
  return programs_
      .try_emplace(key, Stage(GL_VERTEX_SHADER, vertex), Stage(GL_FRAGMENT_SHADER, fragment))
      .first->second;
}

}  // namespace vandrel
