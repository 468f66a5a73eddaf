/*
 * Draws plates as nested rings of points, with bands of blended colour between them, and clips to
 * the same rounded outline. The segments are chosen once for a whole plate, so its rings have
 * equally many points and DrawBand can pair them by index. Later bands cover earlier ones: first
 * the shadow, then the fill, then the rim from the inside out.
 */
#include "platform/canvas/canvas_painter.h"

namespace vandrel {
namespace {

Rect Grown(const Rect& area, float by) {
  // Shrinking by more than half the size stops at the centre instead of turning the rectangle
  // inside out.
  const Vec2 half = glm::max(area.Size() / 2.0f + by, 0.0f);
  return {area.Center() - half, area.Center() + half};
}

float FittingRadius(const Rect& area, float radius) {
  return Clamp(radius, 0, std::min(area.Size().x, area.Size().y) / 2);
}

Color Over(Color top, Color bottom) {
  const float alpha = top.A + bottom.A * (1 - top.A);
  // Colours are not premultiplied, so the top one counts by its share of the joint alpha: 0.5 over
  // 0.5 gives alpha 0.75 and a share of 2/3.
  return Lerp(bottom, top, alpha > 0 ? top.A / alpha : 1).WithAlpha(alpha);
}

}  // namespace

void CanvasPainter::Clip::KeepInside(const Rect& area, float radius) {
  KeepLeftOf(area.Min, {1, 0});
  KeepLeftOf(area.Min, {0, -1});
  KeepLeftOf(area.Max, {-1, 0});
  KeepLeftOf(area.Max, {0, 1});
  radius = FittingRadius(area, radius);
  if (radius == 0) return;

  const int segments = painter_.CornerSegments(radius);
  const std::vector<Vec2> outline = Outline(area, radius, segments);
  for (size_t i = 0; i < outline.size(); ++i) {
    // The step from one corner's last point to the next corner's first is a straight side, which
    // is clipped above. With 3 segments that skips 3, 7, 11 and 15, and skipping the last also
    // keeps i + 1 within the outline.
    const bool on_corner = (i + 1) % (segments + 1) != 0;
    if (on_corner) KeepLeftOf(outline[i], outline[i + 1] - outline[i]);
  }
}

std::vector<Vec2> CanvasPainter::Outline(const Rect& area, float radius, int corner_segments) {
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  radius = FittingRadius(area, radius);
  const float turn = kPi / 2 / static_cast<float>(corner_segments);
  const glm::mat2 step{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};

  std::vector<Vec2> points;
  points.reserve(4 * (static_cast<size_t>(corner_segments) + 1));
  // Each corner turns the spoke by a quarter and the next goes on from there, so kCorners must
  // stay in anticlockwise order. With a radius of 0 the points of a corner coincide but keep their
  // number.
  Vec2 spoke{radius, 0};
  for (const Vec2 corner : kCorners) {
    const Vec2 hub = area.Center() + (area.Size() / 2.0f - radius) * corner;
    points.push_back(hub + spoke);
    for (int i = 0; i < corner_segments; ++i) points.push_back(hub + (spoke = step * spoke));
  }
  return points;
}

int CanvasPainter::CornerSegments(float radius) const {
  // Keeps the polygon within about a quarter of a pixel of the arc.
  return 1 + static_cast<int>(std::sqrt(radius * pixels_per_unit_));
}

void CanvasPainter::DrawBand(std::span<const Corner> inner, std::span<const Corner> outer) {
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    Emit(std::array{inner[i], outer[i], outer[next], inner[next]}, nullptr);
  }
}

void CanvasPainter::DrawPlate(const Plate& plate, const Rect& area) {
  // The shadow reaches out by its blur and drops by at most as much again, hence twice the blur.
  if (area.Size().x <= 0 || area.Size().y <= 0 || Hides(Grown(area, 2 * plate.ShadowBlur))) return;
  const float radius = FittingRadius(area, plate.Radius);
  const int segments = CornerSegments(radius + plate.ShadowBlur / 4);

  // The outline grown and lowered, coloured by the height of each point in the plate.
  const auto ring = [&](float grow, float drop, auto ink_at) {
    const std::vector<Vec2> outline = Outline(Grown(area, grow), radius + grow, segments);
    std::vector<Corner> corners;
    corners.reserve(outline.size());
    for (const Vec2 point : outline) {
      const float height = InverseLerp(area.Min.y, area.Max.y, point.y);
      corners.push_back({ToWindow(point - Vec2(0, drop)), {0, 0}, ink_at(height)});
    }
    return corners;
  };

  // The shadow starts at the outline, so that it does not show through a translucent plate.
  if (plate.ShadowBlur > 0) {
    const float drop = std::min(plate.ShadowDrop, plate.ShadowBlur);
    const auto shade = [&](float strength) {
      return [&plate, strength, lean = drop / plate.ShadowBlur](float height) {
        // The shadow weakens towards the top: a drop of 6 with a blur of 10 leaves 40% of it
        // there.
        return plate.Shadow.WithAlpha(plate.Shadow.A * strength * (1 - lean * height));
      };
    };
    const auto middle = ring(plate.ShadowBlur * 0.45f, drop * 0.45f, shade(0.28f));
    DrawBand(ring(0, 0, shade(1)), middle);
    DrawBand(middle, ring(plate.ShadowBlur, drop, shade(0)));
  }

  const auto fill = [&](float height) {
    const Color ink = Lerp(plate.FillBelow.value_or(plate.Fill), plate.Fill, height);
    // An invisible fill borrows the edge's colour, so that the blend into the rim does not pass
    // through another hue.
    return ink.A > 0 ? ink : plate.Edge.WithAlpha(0);
  };
  const auto rim = [&](float height) {
    return plate.EdgeWidth > 0 ? Over(plate.Edge, fill(height)) : fill(height);
  };

  // Each change of colour is spread over one pixel, which smooths the curves.
  const float half_pixel = 0.5f / pixels_per_unit_;
  // At least a pixel wide, or the two rings below would cross. At one pixel to a unit, a width of
  // 2 puts the rings at -2.5, -1.5, -0.5 and 0.5.
  const float edge = plate.EdgeWidth > 0 ? std::max(plate.EdgeWidth, 2 * half_pixel) : 0;
  auto inner = ring(-edge - half_pixel, 0, fill);
  if (plate.Fill.A > 0 || plate.FillBelow) Emit(inner, nullptr);
  if (edge > 0) {
    for (const float grow : {-edge + half_pixel, -half_pixel}) {
      auto next = ring(grow, 0, rim);
      DrawBand(inner, next);
      inner = std::move(next);
    }
  }
  DrawBand(inner, ring(half_pixel, 0, [&](float height) { return rim(height).WithAlpha(0); }));
}

}  // namespace vandrel
