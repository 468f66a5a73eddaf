/*
 * Paints a list of flat, tinted and textured triangles over whatever the bound framebuffer already
 * holds. The vertex layout is recorded once at construction; each Paint sends the list's vertices
 * and indices anew, then walks its batches with a clip and a texture apiece. Depth test and
 * culling are left off and blending on, so a painter that follows must set its own state.
 */
#include "platform/render/gl/overlay_painter.h"

namespace vandrel {
namespace {

// Positions are in pixels from the lower left corner, as glScissor counts too: with a size of 800
// by 600, (0, 0) lands at (-1, -1) and (400, 300) at (0, 0).
constexpr char kVertex[] = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vTint;

void main() {
  vUv = aUv;
  vTint = aTint;
  gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr char kFragment[] = R"(
precision highp float;
uniform highp sampler2D uPattern;
in vec2 vUv;
in vec4 vTint;
out vec4 oColor;

void main() { oColor = vTint * texture(uPattern, vUv); })";

}  // namespace

OverlayPainter::OverlayPainter(GpuStore& store) : store_(store), program_(kVertex, kFragment) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  FeedInput(0, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, Position));
  FeedInput(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, Uv));
  FeedInput(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, Tint));
}

void OverlayPainter::Paint(const DrawList& list, Int2 size) {
  if (list.Batches().empty()) return;
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(program_.Uniform("uSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  glBindVertexArray(layout_);
  FillBuffer(GL_ARRAY_BUFFER, vertices_, list.Vertices(), GL_STREAM_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices(), GL_STREAM_DRAW);

  size_t first_index = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    SetCapability(GL_SCISSOR_TEST, batch.Clip.has_value());
    if (batch.Clip) {
      // The far corner is held at or beyond the near one, since glScissor refuses a negative size.
      // A clip from y 10.4 to y 8 becomes 10 to 10 and draws nothing.
      const Int2 min(glm::round(glm::clamp(batch.Clip->Min, Vec2(0), Vec2(size))));
      const Int2 max(glm::round(glm::clamp(batch.Clip->Max, Vec2(min), Vec2(size))));
      glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    }
    store_.Bind(batch.Pattern, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(first_index * sizeof(uint32_t)));
    first_index += batch.IndexCount;
  }
  // The scissor would also cut down the next glClear.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace vandrel
