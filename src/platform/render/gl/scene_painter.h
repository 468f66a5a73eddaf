#pragma once

#include <optional>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/flushes.h"
#include "platform/render/gl/gpu_store.h"
#include "platform/render/gl/scene_programs.h"
#include "platform/render/gl/targets.h"

namespace vandrel {

/// Draws a finished queue.
class ScenePainter {
 public:
  ScenePainter(GpuStore& store, GraphicsTier tier) : store_(store), tier_(tier), programs_(tier) {}

  /// Sends the queue's data to the driver and draws its shadow map. It changes the framebuffer.
  void Prepare(const DrawQueue& queue);

  /// Into the bound framebuffer.
  void Paint(const DrawQueue& queue);

 private:
  void SendQuads(const std::vector<PackedVertex>& corners);
  void PaintShadows(const DrawQueue& queue);
  void PaintBatches(const DrawQueue& queue, const std::vector<DrawBatch>& batches, Pass pass);
  void UseSurface(const DrawBatch& batch, Pass pass, float night);
  void DrawGeometry(const DrawBatch& batch);

  GpuStore& store_;
  GraphicsTier tier_;
  ScenePrograms programs_;
  GlBuffer frame_uniforms_, placements_;
  GpuMesh quads_;
  size_t indexed_quads_ = 0;
  std::optional<ShadowTarget> shadow_map_;
  Flushes flushes_;
};

}  // namespace vandrel
