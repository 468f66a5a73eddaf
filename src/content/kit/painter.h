#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/kit/noise.h"
#include "content/kit/outline.h"
#include "platform/picture.h"

namespace vandrel {

/// A colour for each point of a picture: a plain colour, a function, or one of these patterns.
class Brush {
 public:
  struct Stop {
    float At;  ///< 0 to 1, rising
    Color Paint;
  };

  Brush(Color color);
  template <std::invocable<Vec2> Function>
  Brush(Function function) : color_at_(std::move(function)) {}

  static Brush Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  static Brush Radial(Vec2 center, float radius, std::vector<Stop> stops);
  /// Mottling that repeats every `tile` pixels, with `blotches` of its largest across that.
  static Brush Mottled(Color dark, Color light, Vec2 tile, int blotches, std::uint32_t seed = 1,
                       Octaves octaves = {});

  Color operator()(Vec2 point) const { return color_at_(point); }

 private:
  std::function<Color(Vec2)> color_at_;
};

/// Paints anti-aliased shapes over one another. Points are in pixels from the lower left corner.
class Painter {
 public:
  Painter(int width, int height, Color background = kClear);

  /// While set, what runs off one edge comes back at the opposite one, so that the picture tiles.
  Painter& Wrap(bool wrap = true);
  /// While set, shapes rub out as much as they would have covered.
  Painter& Erase(bool erase = true);

  Painter& Fill(const Brush& brush);
  Painter& Rectangle(Rect rect, const Brush& brush, float corner_radius = 0);
  Painter& Disc(Vec2 center, float radius, const Brush& brush);
  Painter& Ring(Vec2 center, float radius, float width, const Brush& brush);
  /// With round ends and joints.
  Painter& Line(const std::vector<Vec2>& points, float width, const Brush& brush);
  Painter& Polygon(const Outline& outline, const Brush& brush);
  /// Fades to nothing at `radius`: a glow, or with `raggedness` towards 1, smoke or a cloud.
  Painter& Puff(Vec2 center, float radius, Color color, float raggedness = 0,
                std::uint32_t seed = 1);
  /// Any shape inside `bounds`, from the distance to its edge, which is negative within it.
  Painter& Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Brush& brush);

  /// Clear pixels take the colour of what is near them, so that filtering leaves no dark fringe.
  Picture Finish() const;

 private:
  Vec4& Pixel(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }

  Int2 size_;
  std::vector<Vec4> pixels_;  ///< premultiplied
  bool wrap_ = false;
  bool erase_ = false;
};

}  // namespace vandrel
