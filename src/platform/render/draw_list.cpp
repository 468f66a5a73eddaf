/*
 * Collects flat triangles in shared vertex and index lists, cut into batches that follow one
 * another in the index list. A new batch starts only where the texture or clip differs from the
 * last one's, so the order of drawing is kept.
 */
#include "platform/render/draw_list.h"

namespace vandrel {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clip_.reset();
}

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                            const SharedTexture& pattern) {
  if (indices.empty()) return;
  if (batches_.empty() || batches_.back().Pattern != pattern || batches_.back().Clip != clip_) {
    batches_.push_back({pattern, clip_});
  }
  batches_.back().IndexCount += indices.size();

  // Makes the indices count from the start of the whole list: with 4 vertices already there, index
  // 2 becomes 6.
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const uint32_t index : indices) indices_.push_back(first + index);
}

void DrawList::AddRect(const Rect& area, Color tint, const SharedTexture& pattern, const Rect& uv) {
  const FlatVertex corners[] = {{area.Min, uv.Min, tint},
                                {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, tint},
                                {area.Max, uv.Max, tint},
                                {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, tint}};
  constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(corners, kIndices, pattern);
}

}  // namespace vandrel
