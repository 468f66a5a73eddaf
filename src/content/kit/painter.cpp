/*
 * Paints shapes into floating-point pixels whose colours are already multiplied by their alpha.
 * The drawing methods reduce a shape to bounds and a signed distance, which Shape turns into
 * cover, asking the brush for a colour at each pixel it touches. Wrapping and erasing are modes
 * that hold for later calls until switched back. Finish divides the alpha out again and works on
 * copies, so painting can go on afterwards.
 */
#include "content/kit/painter.h"

namespace vandrel {
namespace {

Vec4 Premultiplied(Color color) { return Vec4(color.R, color.G, color.B, 1) * color.A; }

Color Straight(Vec4 pixel) {
  if (pixel.a <= 0) return kClear;
  return {pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a};
}

/// Blends premultiplied, so that a fade to clear does not darken on the way.
Color Along(const std::vector<Brush::Stop>& stops, float at) {
  // The stops must be sorted. The stop found lies strictly beyond `at` and the one before it does
  // not, so their distance is not 0 even where two stops share a position to make a hard edge.
  const auto after = std::ranges::upper_bound(stops, at, {}, &Brush::Stop::At);
  if (after == stops.end()) return stops.empty() ? kClear : stops.back().Paint;
  if (after == stops.begin()) return after->Paint;
  return Straight(glm::mix(Premultiplied(after[-1].Paint), Premultiplied(after->Paint),
                           InverseLerp(after[-1].At, after->At, at)));
}

Rect Around(const std::vector<Vec2>& points, float margin) {
  Rect rect{points.front(), points.front()};
  for (const Vec2 point : points) rect = {glm::min(rect.Min, point), glm::max(rect.Max, point)};
  return {rect.Min - margin, rect.Max + margin};
}

float DistanceToLine(const std::vector<Vec2>& line, Vec2 point) {
  // Starting from the first point lets a line of one point work as a disc. The list must not be
  // empty.
  float nearest = Distance(line.front(), point);
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = line[i - 1], b = line[i];
    const float along = InverseLerp(0, Dot(b - a, b - a), Dot(point - a, b - a));
    nearest = std::min(nearest, Distance(Lerp(a, b, along), point));
  }
  return nearest;
}

bool Encloses(const std::vector<Vec2>& closed_line, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 1; i < closed_line.size(); ++i) {
    const Vec2 a = closed_line[i - 1], b = closed_line[i];
    // Skips edges that a ray to the right cannot cross, level ones included, so the heights below
    // differ. Counting one end of an edge and not the other makes a shared corner count once.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    inside ^= point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y));
  }
  return inside;
}

/// Gives each clear pixel the mean colour of the smallest block round it that has any.
void BleedColors(Picture& picture, std::vector<Vec4> blocks) {
  Int2 size = picture.Size();
  std::vector<Int2> clear;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (blocks[y * size.x + x].a <= 0) clear.emplace_back(x, y);
    }
  }
  for (int level = 1; !clear.empty() && size != Int2(1); ++level) {
    const Int2 half = (size + 1) / 2;
    std::vector<Vec4> coarser(static_cast<std::size_t>(half.x) * half.y, Vec4(0));
    for (int y = 0; y < size.y; ++y) {
      // Sums of premultiplied colours weight each pixel by its alpha, so clear pixels add no
      // colour to the mean.
      for (int x = 0; x < size.x; ++x) coarser[y / 2 * half.x + x / 2] += blocks[y * size.x + x];
    }
    blocks = std::move(coarser);
    size = half;
    std::erase_if(clear, [&](Int2 at) {
      // Blocks are 2 pixels wide at level 1 and 4 at level 2, so pixel 5 lies in block 2, then in
      // block 1.
      const Vec4 block = blocks[(at.y >> level) * size.x + (at.x >> level)];
      // A pixel stays on the list, and is written again at the next level, until its block holds
      // some alpha. A wholly clear picture ends at a single block.
      picture.At(at.x, at.y) = Straight(block).WithAlpha(0);
      return block.a > 0;
    });
  }
}

}  // namespace

Brush::Brush(Color color) : color_at_([color](Vec2) { return color; }) {}

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  // The captures are copies, because the brush outlives the arguments of this call.
  return [=, stops = std::move(stops)](Vec2 point) {
    return Along(stops, InverseLerp(0, Dot(to - from, to - from), Dot(point - from, to - from)));
  };
}

Brush Brush::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
  return [=, stops = std::move(stops)](Vec2 point) {
    return Along(stops, InverseLerp(0, radius, Distance(center, point)));
  };
}

Brush Brush::Mottled(Color dark, Color light, Vec2 tile, int blotches, std::uint32_t seed,
                     Octaves octaves) {
  // The noise repeats after `blotches` units, and `tile` pixels are scaled to just that many: with
  // a tile of 64 and 4 blotches, one unit is 16 pixels.
  return [=, noise = Noise(seed, blotches)](Vec2 point) {
    return Lerp(dark, light,
                0.5f + noise.Fractal(point / tile * static_cast<float>(blotches), octaves));
  };
}

Painter::Painter(int width, int height, Color background)
    : size_(width, height),
      pixels_(static_cast<std::size_t>(width) * height, Premultiplied(background)) {}

Painter& Painter::Wrap(bool wrap) {
  wrap_ = wrap;
  return *this;
}

Painter& Painter::Erase(bool erase) {
  erase_ = erase;
  return *this;
}

// The centres of pixels just outside the picture are 0.5 from this edge, which counts as no cover,
// so wrapping does not paint the borders twice.
Painter& Painter::Fill(const Brush& brush) { return Rectangle({Vec2(0), Vec2(size_)}, brush); }

Painter& Painter::Rectangle(Rect rect, const Brush& brush, float corner_radius) {
  const Vec2 half = rect.Size() / 2.0f;
  const float radius = std::min({corner_radius, half.x, half.y});
  const auto distance = [&](Vec2 point) {
    // Measured from the rectangle shrunk by the radius, whose distance is then reduced by that
    // radius to round the corners. At the centre of a 10 by 10 square with radius 2 this is -3,
    // and the result -5.
    const Vec2 beyond = glm::abs(point - rect.Center()) - half + radius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
  };
  return Shape(rect, distance, brush);
}

Painter& Painter::Disc(Vec2 center, float radius, const Brush& brush) {
  return Line({center}, 2 * radius, brush);
}

Painter& Painter::Ring(Vec2 center, float radius, float width, const Brush& brush) {
  const auto distance = [&](Vec2 point) {
    return std::abs(Distance(center, point) - radius) - width / 2;
  };
  return Shape(Around({center}, radius + width / 2), distance, brush);
}

Painter& Painter::Line(const std::vector<Vec2>& points, float width, const Brush& brush) {
  if (points.empty()) return *this;
  const auto distance = [&](Vec2 point) { return DistanceToLine(points, point) - width / 2; };
  return Shape(Around(points, width / 2), distance, brush);
}

Painter& Painter::Polygon(const Outline& outline, const Brush& brush) {
  if (outline.empty()) return *this;
  std::vector<Vec2> edge = outline;
  // Closes the outline, which both the distance and the inside test rely on.
  edge.push_back(outline.front());
  const auto distance = [&](Vec2 point) {
    return DistanceToLine(edge, point) * (Encloses(edge, point) ? -1.0f : 1.0f);
  };
  return Shape(Around(edge, 0), distance, brush);
}

Painter& Painter::Puff(Vec2 center, float radius, Color color, float raggedness,
                       std::uint32_t seed) {
  const Noise noise(seed);
  return Disc(center, radius, [&](Vec2 point) {
    const Vec2 offset = (point - center) / radius;
    const float billow = Clamp01(0.5f + 1.3f * noise.Fractal(2.2f * offset + 0.5f));
    // With raggedness 1 the fade ends between 0.5 and 1 of the radius but starts at 0.25, so its
    // ends stay in order. As it ends within the radius, the disc's own edge does not show.
    const float reach = 1 - 0.5f * raggedness * billow;
    const float density = 1 - SmoothStep(0.25f * raggedness, reach, Length(offset));
    return color.WithAlpha(color.A * density * (1 - 0.3f * raggedness * billow));
  });
}

Painter& Painter::Shape(Rect bounds, const std::function<float(Vec2)>& distance,
                        const Brush& brush) {
  // Pixels whose centres lie up to half a pixel outside the edge still get some cover.
  Int2 low(glm::floor(bounds.Min - 0.5f)), high(glm::ceil(bounds.Max + 0.5f));
  if (!wrap_) {
    low = glm::max(low, 0);
    high = glm::min(high, size_);
  }
  const auto paint = [&](int x, int y, float cover) {
    // The brush sees the point before wrapping, so a pattern runs on across the picture's edge.
    const Vec4 paint = Premultiplied(brush(Vec2(x, y) + 0.5f)) * cover;
    Vec4& pixel = Pixel((x % size_.x + size_.x) % size_.x, (y % size_.y + size_.y) % size_.y);
    // When erasing, this step is the whole effect: colour and alpha shrink together, so what
    // remains keeps its hue.
    pixel *= 1 - paint.a;
    if (!erase_) pixel += paint;
  };
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x;) {
      const float edge = distance(Vec2(x, y) + 0.5f);
      // A distance changes by at most one from a texel to the next, so the texels that this one
      // shows to lie wholly outside or wholly inside need no distance of their own.
      const auto run = [&] {
        // With a distance of 4.5 this gives 5: the pixel itself and four more, the last still at
        // least 0.5 from the edge. The cap stops the run at `high.x`. A distance that overstates
        // would skip over parts of the edge.
        return static_cast<int>(
                   std::min(std::abs(edge) - 0.5f, static_cast<float>(high.x - x - 1))) +
               1;
      };
      if (edge >= 0.5f) {
        x += run();
      } else if (edge <= -0.5f) {
        for (const int end = x + run(); x < end; ++x) paint(x, y, 1);
      } else {
        paint(x++, y, Clamp01(0.5f - edge));
      }
    }
  }
  return *this;
}

Picture Painter::Finish() const {
  Picture picture(size_.x, size_.y);
  std::ranges::transform(pixels_, picture.Pixels().begin(), Straight);
  // Must follow the conversion, which sets clear pixels to kClear and would wipe out the colours
  // given here.
  BleedColors(picture, pixels_);
  return picture;
}

}  // namespace vandrel
