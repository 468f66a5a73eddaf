/*
 * Draws a queue in two steps. Prepare sends the frame's uniforms, placements and quads, resets the
 * depth and blend state and fills the shadow map; Paint then clears the framebuffer bound by the
 * caller and draws the solids before the see-through batches. Each Paint needs a Prepare before
 * it, because it ends with blending on and depth writes off, and with those off glClear would
 * leave the old depths standing. Both passes run through PaintBatches, which changes programs and
 * state only where the look of a batch differs from the last.
 */
#include "platform/render/gl/scene_painter.h"

#include <SDL.h>

#include "platform/render/gl/shader_library.h"

namespace vandrel {
namespace {

/// The share of the way to the far plane at which things begin to fade out.
constexpr float kFadeStart = 0.5f;

/// Steps of the depth buffer to a decal level. They grow with distance just as the errors do.
constexpr float kDecalSteps = 6;

constexpr size_t kTrianglesToAFlush = 8'000;
constexpr GLuint kFirstPlacementInput = 4;

Vec4 ToVec4(Color color) { return {color.R, color.G, color.B, color.A}; }

// By day a surface that emits only at night yields zero here, and ProgramFor then picks a program
// without emission.
Vec3 EmissionOf(const Material& surface, float night) {
  return ToVec4(surface.Emission) * (surface.EmitsOnlyAtNight ? night : 1);
}

// Packs the cone so that its dot product with the unit direction back to the lamp, plus w, is 0 at
// the rim and 1 at the core. A cone of 90 degrees has its rim at 45 (cosine 0.707) and its core at
// 18 (0.951), so both terms are divided by 0.244. A full 360 keeps (0, 0, 0, 1), which gives 1 in
// every direction.
FrameUniforms::Lamp DescribeLamp(const Lamp& lamp, Vec3 eye) {
  Vec4 cone(0, 0, 0, 1);
  if (lamp.ConeAngle < 360) {
    const float rim = std::cos(Radians(lamp.ConeAngle / 2));
    const float core = std::cos(Radians(lamp.ConeAngle / 5));
    // For a cone of 1 degree the two cosines differ by only 0.00003; the floor keeps the quotient
    // bounded.
    cone = Vec4(-lamp.Direction, -rim) / std::max(core - rim, 1e-4f);
  }
  return {{lamp.Position - eye, 1 / (lamp.Range * lamp.Range)}, cone, ToVec4(lamp.Tint)};
}

FrameUniforms DescribeFrame(const DrawQueue& queue) {
  const View& view = queue.Sight();
  const Environment& lighting = queue.Lighting();
  const ShadowBox* shadows = queue.Shadows();
  FrameUniforms frame{
      .ToClip = view.ToClip,
      .ToShadow = shadows ? shadows->ToClip() : Mat4(1),
      .Eye = {view.Eye, queue.Lamps().size()},
      .ToSun = {lighting.ToSun, shadows ? shadows->TexelSize() : 0},
      .Sunlight = ToVec4(lighting.Sunlight),
      .SkyLight = ToVec4(lighting.SkyLight),
      .GroundLight = ToVec4(lighting.GroundLight),
      .Zenith = ToVec4(lighting.Zenith),
      .Horizon = ToVec4(lighting.Horizon),
      .SunwardHorizon = ToVec4(lighting.SunwardHorizon),
      .Sunward = {Normalized(ProjectOnPlane(lighting.ToSun, kUp)), 0},
      .Haze = {0, 0, 1, 0},
  };
  // The first number makes 2^(x * d * d) equal e^-(density * d)^2. The next two are a line that
  // falls from 1 to 0: with a far clip of 100 it is 2 - 0.02 * d, so 1 at 50 and 0 at 100. Views
  // with a background or an orthographic size keep (0, 0, 1, 0), for which both stay at 1.
  if (!view.Optics.Background && !view.Optics.OrthographicSize) {
    const float fade = 1 / (1 - kFadeStart);
    frame.Haze = {-queue.FogDensity() * queue.FogDensity() * std::numbers::log2e_v<float>,
                  -fade / view.Optics.FarClip, fade, 0};
  }
  for (size_t i = 0; i < queue.Lamps().size(); ++i) {
    frame.Lamps[i] = DescribeLamp(queue.Lamps()[i], view.Eye);
  }
  return frame;
}

void SetRasterState(const DrawBatch& batch, Pass pass) {
  const Material& surface = *batch.Surface;
  // A mirrored placement turns the winding round, and culling would otherwise take the wrong side.
  glFrontFace(batch.Mirrored ? GL_CCW : GL_CW);
  SetCapability(GL_CULL_FACE, !surface.TwoSided);
  // Pushes casters away from the light, more so on steep slopes, so that surfaces do not shadow
  // themselves. The rest below matters only to the color pass.
  if (pass == Pass::Shadow) return glPolygonOffset(1.5f, 3);

  const auto level = static_cast<float>(surface.DecalLevel);
  // Negative offsets pull a decal towards the eye: level 2 gives 12 steps. Level 0 must be set as
  // well, to undo the offset of the shadow pass or of an earlier decal.
  glPolygonOffset(-kDecalPixels * level, -kDecalSteps * level);
  // The backdrop is squeezed onto depth 1, behind everything else. It still passes against a
  // cleared buffer because the depth test is GL_LEQUAL.
  glDepthRangef(surface.Order == kBackdropOrder ? 1 : 0, 1);
  if (surface.Blending == Blend::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else if (surface.Blending == Blend::Alpha) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

}  // namespace

ScenePainter::ScenePainter(GpuStore& store, GraphicsTier tier) : store_(store), tier_(tier) {
  if (HasExtension("GL_EXT_base_instance")) {
    // The extension is asked for first, as SDL may return an address for a function that the
    // driver does not support.
    draw_from_placement_ = reinterpret_cast<decltype(draw_from_placement_)>(
        SDL_GL_GetProcAddress("glDrawElementsInstancedBaseInstanceEXT"));
  }
}

void ScenePainter::Prepare(const DrawQueue& queue) {
  FillBuffer(GL_UNIFORM_BUFFER, frame_uniforms_, std::array{DescribeFrame(queue)}, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frame_uniforms_);
  FillBuffer(GL_ARRAY_BUFFER, placements_, queue.Placements(), GL_STREAM_DRAW);
  SendQuads(queue.QuadCorners());

  // Undoes what the last Paint left behind. This comes before the shadows, which need depth writes
  // both to clear their map and to fill it.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDepthRangef(0, 1);
  if (queue.Shadows()) PaintShadows(queue);
}

void ScenePainter::SendQuads(const std::vector<PackedVertex>& corners) {
  // The index buffer binding belongs to the bound vertex array, so this has to precede both the
  // early return and the filling of the indices.
  glBindVertexArray(quads_.Layout);
  FillBuffer(GL_ARRAY_BUFFER, quads_.Vertices, corners, GL_STREAM_DRAW);
  if (corners.size() / 4 <= indexed_quads_) return;

  // Indexes twice the quads needed, so that a slowly growing count seldom gets here: 40 corners
  // are 10 quads, 20 are indexed, and nothing is rebuilt until there are more than 80 corners.
  indexed_quads_ = corners.size() / 2;
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < 4 * indexed_quads_; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, quads_.Indices, indices, GL_STATIC_DRAW);
}

void ScenePainter::PaintShadows(const DrawQueue& queue) {
  const int size = queue.Shadows()->MapSize();
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  if (!shadow_map_ || shadow_map_->Size != size) shadow_map_.emplace(size);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_map_->Frame);
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  PaintBatches(queue, queue.Casters(), Pass::Shadow);
}

void ScenePainter::Paint(const DrawQueue& queue) {
  const View& view = queue.Sight();
  glViewport(0, 0, view.Size.x, view.Size.y);
  const Color background = view.Optics.Background.value_or(kBlack);
  const Color premultiplied = background.Shaded(background.A);
  glClearColor(premultiplied.R, premultiplied.G, premultiplied.B, premultiplied.A);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PaintBatches(queue, queue.Solids(), Pass::Color);

  // See-through batches are tested against the solids' depths but write none, so they do not hide
  // one another and their order in the queue decides what covers what.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  PaintBatches(queue, queue.SeeThroughs(), Pass::Color);
}

void ScenePainter::PaintBatches(const DrawQueue& queue, const std::vector<DrawBatch>& batches,
                                Pass pass) {
  const DrawBatch* last = nullptr;
  size_t waiting = 0;  // triangles
  const auto look = [](const DrawBatch& batch) {
    // Of the shape, only its presence counts: quads and meshes may need different programs,
    // whereas two meshes with one surface need no change between them.
    return std::tuple(batch.Surface, !batch.Shape, batch.Mirrored, batch.Shadowed, batch.Lamplit);
  };
  for (const DrawBatch& batch : batches) {
    if (!last || look(*last) != look(batch)) {
      SetRasterState(batch, pass);
      UseSurface(batch, queue, pass);
    }
    last = &batch;
    DrawGeometry(batch);
    if (WarmShadowed(queue, batch, pass)) last = nullptr;  // it left another program in use

    // A software driver fills no pixel until it is flushed.
    waiting += batch.TriangleCount();
    // Whole batches are counted, so 5,000 and then 4,000 triangles flush after the second.
    if (tier_ == GraphicsTier::Lowest &&
        (waiting > kTrianglesToAFlush || batch.Surface->Order == kBackdropOrder)) {
      flushes_.Flush();
      waiting = 0;
    }
  }
}

bool ScenePainter::WarmShadowed(const DrawQueue& queue, const DrawBatch& batch, Pass pass) {
  const Material& surface = *batch.Surface;
  if (pass != Pass::Color || !queue.Shadows() || batch.Shadowed || !surface.Lit ||
      surface.IsSeeThrough()) {
    return false;
  }
  DrawBatch shadowed = batch;
  shadowed.Shadowed = true;
  const float night = queue.Lighting().Night;
  // UseSurface enters the program in this set, so each pair of program and sample count is warmed
  // at most once.
  if (drawn_.contains({&ProgramFor(shadowed, pass, night), queue.Quality().Samples})) return false;

  UseSurface(shadowed, queue, pass);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  DrawGeometry(shadowed);
  glDisable(GL_SCISSOR_TEST);
  return true;
}

const SceneProgram& ScenePainter::ProgramFor(const DrawBatch& batch, Pass pass, float night) {
  return programs_.For(batch, pass, EmissionOf(*batch.Surface, night) != kZero);
}

void ScenePainter::UseSurface(const DrawBatch& batch, const DrawQueue& queue, Pass pass) {
  const Material& surface = *batch.Surface;
  const float night = queue.Lighting().Night;
  const Vec3 emission = EmissionOf(surface, night);
  const SceneProgram& program = ProgramFor(batch, pass, night);
  drawn_.insert({&program, queue.Quality().Samples});
  program.Use();
  if (pass == Pass::Shadow && surface.Blending != Blend::Cutout) return;

  program.Set(program.Tint, std::array{ToVec4(surface.Tint)});
  program.Set(program.PatternPlace, std::array{Vec4(surface.PatternScale, surface.PatternOffset)});
  if (const Effect* effect = surface.Custom.get()) {
    program.Set(program.Values, effect->Values);
    for (int unit = 0; unit < std::ssize(effect->Textures); ++unit) {
      if (effect->Textures[unit]) store_.Bind(effect->Textures[unit], unit);
    }
    return;
  }
  // Gloss runs on a doubling scale: 0 gives 2, 0.5 about 23 and 1 gives 256. A custom effect has
  // returned by now, as it fills the same uniform with values of its own.
  const Vec4 values[] = {{emission, 0}, {surface.Shine, std::exp2(1 + 7 * surface.Gloss), 0, 0}};
  program.Set(program.Values, values);
  if (surface.Pattern) store_.Bind(surface.Pattern, 0);
  if (surface.EmissionPattern) store_.Bind(surface.EmissionPattern, 1);
}

void ScenePainter::DrawGeometry(const DrawBatch& batch) {
  batch.Shape ? store_.Bind(*batch.Shape) : glBindVertexArray(quads_.Layout);
  const size_t count = batch.Shape ? (*batch.Shape)->Indices.size() : size_t{6} * batch.QuadCount;
  const auto indices = static_cast<GLsizei>(count);
  // Applied to meshes too, so their FirstQuad must be 0. For quads, a FirstQuad of 10 skips 60
  // indices, or 240 bytes.
  const void* first_index = BufferOffset(6 * sizeof(uint32_t) * batch.FirstQuad);
  const auto copies = static_cast<GLsizei>(batch.PlacementCount);
  if (draw_from_placement_) {
    GLint fed_from = 0;
    // A vertex array remembers the buffer behind each input, so one that has been fed already is
    // left alone, and a new one is pointed at the start once.
    glGetVertexAttribiv(kFirstPlacementInput, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &fed_from);
    if (static_cast<GLuint>(fed_from) != placements_) FeedPlacements(0);
    draw_from_placement_(GL_TRIANGLES, indices, GL_UNSIGNED_INT, first_index, copies,
                         static_cast<GLuint>(batch.FirstPlacement));
  } else {
    FeedPlacements(batch.FirstPlacement * sizeof(Placement));
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, first_index, copies);
  }
}

// Inputs 4 to 7 take the four columns and 8 the tint, each advancing once per copy instead of once
// per vertex. A Placement must therefore begin with its four Vec3 columns.
void ScenePainter::FeedPlacements(size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, placements_);
  GLuint input = kFirstPlacementInput;
  for (size_t column = 0; column < 4; ++column, ++input) {
    FeedInput(input, 3, GL_FLOAT, sizeof(Placement), first + column * sizeof(Vec3));
    glVertexAttribDivisor(input, 1);
  }
  FeedInput(input, 4, GL_UNSIGNED_BYTE, sizeof(Placement), first + offsetof(Placement, Tint));
  glVertexAttribDivisor(input, 1);
}

}  // namespace vandrel
