#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/canvas/sprite.h"
#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace vandrel {

/// What is done to every colour drawn.
struct Wash {
  Color Tint;
  float Saturation = 1;

  Color operator()(Color ink) const {
    const float grey = 0.3f * ink.R + 0.59f * ink.G + 0.11f * ink.B;
    return Lerp(Color{grey, grey, grey, ink.A}, ink, Saturation) * Tint;
  }
};

/// Turns shapes in an element's own space into clipped triangles in window pixels.
class CanvasPainter {
 public:
  /// Narrows what is drawn for as long as it lives, in the space that is current when it is told.
  class Clip {
   public:
    explicit Clip(CanvasPainter& painter)
        : painter_(painter), outer_edges_(painter.edges_.size()) {}
    ~Clip() { painter_.edges_.resize(outer_edges_); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    /// Keeps what lies to the left of the line through `point` along `direction`.
    void KeepLeftOf(Vec2 point, Vec2 direction);
    void KeepInside(const Rect& area, float radius);

   private:
    CanvasPainter& painter_;
    size_t outer_edges_;
  };

  CanvasPainter(DrawList& list, GlyphAtlas& glyphs) : list_(list), glyphs_(glyphs) {}

  /// Sets the space and the wash of what is drawn next. False when none of it could be seen.
  bool Use(const Mat4& to_window, const Wash& wash);

  /// Whether the clips leave nothing of `area`.
  bool Hides(const Rect& area) const;

  void DrawPlate(const Plate& plate, const Rect& area);
  void DrawPicture(const SharedTexture& texture, const Rect& area, const Rect& uv);
  /// `corner` is the lower left of the box that the text was laid out in.
  void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 corner);

 private:
  struct Corner {
    Vec2 Position;
    Vec2 Uv;
    Color Ink;
  };
  /// Keeps the window pixels whose Side is not negative.
  struct Edge {
    Vec2 Normal;
    float Offset;

    float Side(Vec2 pixel) const { return Dot(Normal, pixel) + Offset; }
  };

  /// Anticlockwise, with the same number of points for every `area` and `radius`.
  static std::vector<Vec2> Outline(const Rect& area, float radius, int corner_segments);
  int CornerSegments(float radius) const;

  Vec2 ToWindow(Vec2 local) const { return origin_ + axes_ * local; }
  void DrawBand(std::span<const Corner> inner, std::span<const Corner> outer);
  void DrawGlyph(const PlacedGlyph& glyph, Vec2 corner, float grow);
  /// A convex polygon that is already in window pixels.
  void Emit(std::span<const Corner> polygon, const SharedTexture& texture);
  /// What the edge keeps of the polygon, until the next cut.
  std::span<const Corner> Cut(std::span<const Corner> polygon, const Edge& edge);

  DrawList& list_;
  GlyphAtlas& glyphs_;
  glm::mat2 axes_{1};
  Vec2 origin_{0};
  float pixels_per_unit_ = 1;
  Wash wash_;
  std::vector<Edge> edges_;

  // Kept between polygons only for their memory.
  std::vector<Corner> cut_, spare_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace vandrel
