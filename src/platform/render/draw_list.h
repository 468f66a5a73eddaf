#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace vandrel {

struct FlatVertex {
  Vec2 Position{0};  ///< window pixels from the lower left corner
  Vec2 Uv{0};
  PackedColor Tint;
};

/// Flat, alpha-blended triangles to lay over the scene, later ones on top. Either winding shows.
class DrawList {
 public:
  /// A run of indices that share a texture and a clip.
  struct Batch {
    SharedTexture Pattern;
    std::optional<Rect> Clip;
    size_t IndexCount = 0;
  };

  /// Keeps the memory for the next frame, and lifts the clip.
  void Clear();

  /// What is added from now on shows only inside these window pixels.
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }

  /// `indices` count from the first of `vertices`. With no pattern, the tint alone shows.
  void AddTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                    const SharedTexture& pattern = nullptr);

  void AddRect(const Rect& area, Color tint, const SharedTexture& pattern = nullptr,
               const Rect& uv = {{0, 0}, {1, 1}});

  const std::vector<FlatVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  std::optional<Rect> clip_;
};

}  // namespace vandrel
