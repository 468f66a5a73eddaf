/*
 * Turns pictures and glyphs into triangles on the draw list. Use has to come first, as it sets the
 * axes, origin and wash that later calls read. Clip edges are stored in window pixels, so they
 * still hold after Use changes the space. Polygons pass through Emit, which cuts them by one edge
 * after another and then washes the colours that are left.
 */
#include "platform/canvas/canvas_painter.h"

namespace vandrel {
namespace {

/// Glyphs are rasterised at this many sizes to a doubling, so that a growing text reuses them.
constexpr float kSizesPerOctave = 32;
constexpr float kShiftsPerPixel = 3;

constexpr Vec2 kQuad[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

Vec2 PointOf(const Rect& rect, Vec2 share) { return rect.Min + rect.Size() * share; }

}  // namespace

// A mirrored space has a negative determinant and would swap left and right, so the direction is
// turned round there. The normal is not of unit length: Side is good for signs and ratios, not for
// distances in pixels.
void CanvasPainter::Clip::KeepLeftOf(Vec2 point, Vec2 direction) {
  const Vec2 along = painter_.axes_ * direction * Sign(glm::determinant(painter_.axes_));
  const Vec2 normal{-along.y, along.x};
  painter_.edges_.push_back({normal, -Dot(normal, painter_.ToWindow(point))});
}

bool CanvasPainter::Use(const Mat4& to_window, const Wash& wash) {
  axes_ = glm::mat2(to_window);
  origin_ = to_window[3];
  pixels_per_unit_ = std::sqrt(std::abs(glm::determinant(axes_)));
  wash_ = wash;
  return pixels_per_unit_ > 1e-3f && wash.Tint.A > 0;
}

bool CanvasPainter::Hides(const Rect& area) const {
  // Hidden means that all four corners lie outside one and the same edge. An area past the meeting
  // point of two edges may still be reported as visible, which costs time but loses nothing.
  return std::ranges::any_of(edges_, [&](const Edge& edge) {
    return std::ranges::all_of(
        kQuad, [&](Vec2 share) { return edge.Side(ToWindow(PointOf(area, share))) < 0; });
  });
}

void CanvasPainter::DrawPicture(const SharedTexture& texture, const Rect& area, const Rect& uv) {
  std::array<Corner, 4> quad;
  std::ranges::transform(kQuad, quad.begin(), [&](Vec2 share) {
    return Corner{ToWindow(PointOf(area, share)), PointOf(uv, share), kWhite};
  });
  Emit(quad, texture);
}

void CanvasPainter::DrawText(const TextLayout& layout, const TextStyle& style, Vec2 corner) {
  ForEachStroke(layout, style,
                [&](const PlacedGlyph& glyph, float grow) { DrawGlyph(glyph, corner, grow); });
}

void CanvasPainter::DrawGlyph(const PlacedGlyph& glyph, Vec2 corner, float grow) {
  const float wanted = glyph.Size * pixels_per_unit_;
  // Written this way round so that NaN is turned away too, before the logarithm.
  if (!(wanted >= 1)) return;
  // A wanted size of 20 becomes 2^(138/32), about 19.87; neighbouring sizes are some 2% apart.
  const float size =
      std::min(std::exp2(std::round(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave),
               GlyphAtlas::kLargestSize);
  GlyphCut cut{glyph.Face, glyph.Index, size, 0, std::round(grow / glyph.Size * size * 4) / 4};

  // Upright text keeps one texel to a pixel, which is what makes it crisp.
  Vec2 pen = ToWindow(corner + glyph.Pen);
  glm::mat2 texel_axes = axes_ * (glyph.Size / size);
  const bool upright =
      Distance(axes_[0], {pixels_per_unit_, 0}) + Distance(axes_[1], {0, pixels_per_unit_}) < 1e-3f;
  // Text held at the largest size has to be stretched, so it keeps the scaled axes.
  if (upright && size < GlyphAtlas::kLargestSize) {
    const float shifts = glyph.Face == Typeface::Icons ? 1 : kShiftsPerPixel;
    // With three shifts, a pen at 10.4 rounds to 31 steps: the quad starts at pixel 10 and the
    // glyph is cut with a shift of 1/3. The shift is measured from the pen already moved, so it
    // must be worked out after it.
    const float steps = std::round(pen.x * shifts);
    pen = {std::floor(steps / shifts), std::round(pen.y)};
    cut.Shift = (steps - pen.x * shifts) / shifts;
    texel_axes = glm::mat2(1);
  }

  const GlyphAtlas::Entry& entry = glyphs_.Find(cut);
  std::array<Corner, 4> quad;
  std::ranges::transform(kQuad, quad.begin(), [&](Vec2 share) {
    return Corner{pen + texel_axes * PointOf(entry.Area, share), PointOf(entry.Uv, share),
                  glyph.Ink};
  });
  Emit(quad, glyphs_.Pages()[entry.Page]);
}

void CanvasPainter::Emit(std::span<const Corner> polygon, const SharedTexture& texture) {
  for (const Edge& edge : edges_) {
    if (std::ranges::all_of(polygon,
                            [&](const Corner& each) { return edge.Side(each.Position) >= 0; }))
      continue;
    polygon = Cut(polygon, edge);
    if (polygon.size() < 3) return;
  }

  vertices_.clear();
  indices_.clear();
  for (const Corner& each : polygon) vertices_.push_back({each.Position, each.Uv, wash_(each.Ink)});
  // A fan from the first corner, which is why the polygon must be convex: four corners give 0 1 2
  // and 0 2 3.
  for (uint32_t i = 2; i < polygon.size(); ++i) indices_.insert(indices_.end(), {0, i - 1, i});
  list_.AddTriangles(vertices_, indices_, texture);
}

std::span<const CanvasPainter::Corner> CanvasPainter::Cut(std::span<const Corner> polygon,
                                                          const Edge& edge) {
  // The polygon may be a view of cut_ from the edge before, so the result is built in spare_ and
  // swapped in at the end.
  spare_.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float from_side = edge.Side(from.Position);
    const float to_side = edge.Side(to.Position);
    if (from_side >= 0) spare_.push_back(from);
    if ((from_side >= 0) != (to_side >= 0)) {
      // The signs differ here, so the divisor is never zero. Sides of 3 and -1 cross at 0.75 of
      // the way.
      const float t = from_side / (from_side - to_side);
      spare_.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t),
                        Lerp(from.Ink, to.Ink, t)});
    }
  }
  cut_.swap(spare_);
  return cut_;
}

}  // namespace vandrel
