#pragma once

#include <optional>
#include <set>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/flushes.h"
#include "platform/render/gl/gpu_store.h"
#include "platform/render/gl/scene_programs.h"
#include "platform/render/gl/targets.h"

namespace vandrel {

/// Draws a finished queue.
class ScenePainter {
 public:
  ScenePainter(GpuStore& store, GraphicsTier tier);

  /// Sends the queue's data to the driver and draws its shadow map. It changes the framebuffer.
  void Prepare(const DrawQueue& queue);

  /// Into the bound framebuffer.
  void Paint(const DrawQueue& queue);

 private:
  void SendQuads(const std::vector<PackedVertex>& corners);
  void PaintShadows(const DrawQueue& queue);
  void PaintBatches(const DrawQueue& queue, const std::vector<DrawBatch>& batches, Pass pass);
  /// A driver makes its code for each program and state at the first draw with them, which
  /// holds up that frame, a software one's by a tenth of a second. A lit surface is mostly first
  /// drawn beyond the shadows' reach, and comes into it later: drawn at once with its shadowed
  /// program too, clipped to nothing, it costs one such frame and not two. True if it was.
  bool WarmShadowed(const DrawQueue& queue, const DrawBatch& batch, Pass pass);
  const SceneProgram& ProgramFor(const DrawBatch& batch, Pass pass, float night);
  void UseSurface(const DrawBatch& batch, const DrawQueue& queue, Pass pass);
  void DrawGeometry(const DrawBatch& batch);
  /// Points the placement inputs of the bound vertex array at that byte of the placements.
  void FeedPlacements(size_t first);

  GpuStore& store_;
  GraphicsTier tier_;
  /// Null where the driver cannot start a batch at a later placement. A vertex array whose inputs
  /// are pointed elsewhere at every batch soon looks, to a software driver, like another layout,
  /// and it makes each vertex program again for that, a twentieth of a second apiece.
  void(GL_APIENTRY* draw_from_placement_)(GLenum mode, GLsizei count, GLenum type,
                                          const void* indices, GLsizei copies,
                                          GLuint first_copy) = nullptr;
  ScenePrograms programs_;
  GlBuffer frame_uniforms_, placements_;
  GpuMesh quads_;
  size_t indexed_quads_ = 0;
  std::optional<ShadowTarget> shadow_map_;
  Flushes flushes_;
  std::set<std::pair<const SceneProgram*, int>> drawn_;  ///< with its samples to a pixel
};

}  // namespace vandrel
