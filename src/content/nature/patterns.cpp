/*
 * Paints the land, water and sky textures from noise, polygons and blended discs. Each public
 * function keeps its texture in a function-local static, so the first call creates it and later
 * calls return the same one. Grain, ripples and the cloud layer share PaintRelief, which samples a
 * height function over a square, takes slopes across the wrapped borders and leaves the choice of
 * channels to an encoder. The tuft and the heap are single shapes, painted directly and clamped at
 * their edges.
 */
#include "content/nature/patterns.h"

#include "content/kit/painter.h"

namespace vandrel {
namespace {

/// A repeating square of heights, as a picture of whatever `encode` makes of each height and slope.
/// The slope is in heights for each width of the square.
template <class Height, class Encode>
SharedTexture PaintRelief(int size, Height height, Encode encode) {
  // Captures by value, so the painter does not depend on this call's arguments still existing when
  // it runs.
  return MakeTexture([=] {
    std::vector<float> heights;
    heights.reserve(static_cast<size_t>(size) * size);
    for (int i = 0; i < size * size; ++i)
      heights.push_back(height(Vec2(i % size, i / size) / Vec2(size)));
    // Wraps a neighbour that lies off the square, so slopes match across the seam. The size is
    // added first because % keeps the sign in C++: with 256, x = -1 becomes 255.
    const auto at = [&](int x, int y) {
      return heights[(y + size) % size * size + (x + size) % size];
    };

    Picture picture(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // The neighbours are two texels apart, which is 2 / size of the width, hence the factor
        // size / 2. At 256, a difference of 0.01 becomes a slope of 1.28.
        const Vec2 rise(at(x + 1, y) - at(x - 1, y), at(x, y + 1) - at(x, y - 1));
        picture.At(x, y) = encode(at(x, y), rise * (static_cast<float>(size) / 2));
      }
    }
    return picture;
  });
}

// Flat ground at height 0 encodes as 0.5 in all three channels; callers scale the slope to keep it
// within 0.5 either way.
Color Bump(float height, Vec2 slope) { return {0.5f - slope.x, 0.5f - slope.y, 0.5f + height}; }

/// 1 at the middle of each of `cells` by `cells` scattered domes, and about 0 between them.
float Domes(const Noise& noise, Vec2 point, int cells) {
  point *= static_cast<float>(cells);
  float nearest = 1;
  for (int i = 0; i < 9; ++i) {
    const Int2 cell = Int2(glm::floor(point)) + Int2(i % 3 - 1, i / 3 - 1);
    // The wrapped id picks the same random centre on both sides of the border, so the domes
    // repeat. The offset below keeps the unwrapped cell, or a dome across the border would seem
    // far away.
    const Int2 id = (cell + cells) % cells;
    const Vec2 offset =
        Vec2(cell) + Vec2(noise.White(id.x, id.y), noise.White(id.x + cells, id.y)) - point;
    nearest = std::min(nearest, Dot(offset, offset));
  }
  // The distance is squared and capped at 1, so the result runs from 1 at a centre down to -0.6.
  return 1 - nearest * 1.6f;
}

Picture PaintTuft() {
  constexpr int kBlades = 9;
  Painter painter(64, 64);
  Random random(3);
  for (int blade = 0; blade < kBlades; ++blade) {
    // 4 and 9 share no factor, so the blades take all nine places from -1 to 1 in a mixed order:
    // 0, 4, 8, 3 and so on. Blade 1 lands on 4 / 8 * 2 - 1 = 0, the middle.
    const float side = static_cast<float>(blade * 4 % kBlades) / (kBlades - 1) * 2 - 1;
    const Vec2 foot(32 + side * 13, 0);
    const Vec2 tip(32 + side * 29 + random.Between(-2, 2),
                   random.Between(44, 63) - 16 * side * side);
    const Vec2 knee(Lerp(foot.x, tip.x, 0.35f), tip.y * 0.55f);
    const Vec2 half(2.4f, 0);
    painter.Polygon({foot - half, knee - half, tip, knee + half, foot + half},
                    Brush::Linear(foot, tip, {{0, {0.72f, 0.76f, 0.7f}}, {1, {1, 1, 0.86f}}}));
  }
  return painter.Finish();
}

Picture PaintHeap() {
  constexpr int kSize = 128;
  constexpr Vec3 kBillows[] = {// centre and radius
                               {0.5f, 0.58f, 0.24f},  {0.33f, 0.52f, 0.16f}, {0.68f, 0.52f, 0.17f},
                               {0.18f, 0.42f, 0.13f}, {0.83f, 0.42f, 0.12f}, {0.38f, 0.41f, 0.16f},
                               {0.62f, 0.4f, 0.16f}};
  const Noise noise(8);
  Picture picture(kSize, kSize);
  for (int i = 0; i < kSize * kSize; ++i) {
    const Vec2 point = Vec2(i % kSize, i / kSize) / float{kSize};
    const float fray = noise.Fractal(point * 11.0f, {3}) * 0.035f;
    float inside = -1, light = 0, weights = 1e-9f;
    for (const Vec3 billow : kBillows) {
      const float depth = billow.z - Distance(point, Vec2(billow)) + fray;
      // Blends the shading of overlapping billows in favour of the one the point lies deepest in:
      // a lead of 0.1 in depth weighs about 90 times as much.
      const float weight = std::exp(depth * 45);
      inside = std::max(inside, depth);
      light += weight * (point.y - billow.y) / billow.z;
      weights += weight;
    }
    const float lit = SmoothStep(0.2f, 0.62f, point.y + 0.09f * light / weights + fray);
    picture.Pixels()[i] = Lerp(Color::Hex(0xb4c4e0), kWhite, lit)
                              .WithAlpha(SmoothStep(-0.012f, 0.05f, inside) *
                                         SmoothStep(0.25f, 0.38f, point.y + fray));
  }
  return picture;
}

}  // namespace

const SharedTexture& GroundGrain() {
  static const SharedTexture grain = PaintRelief(
      256,
      [noise = Noise(11, 6)](Vec2 point) {
        return noise.Fractal(point * 6.0f, {5, 0.72f});
      },
      [](float height, Vec2 slope) { return Bump(height * 0.9f, slope / 110.0f); });
  return grain;
}

const SharedTexture& GrassTuft() {
  static const SharedTexture tuft = MakeTexture(PaintTuft, TextureWrap::Clamp);
  return tuft;
}

const SharedTexture& WaterRipples() {
  static const SharedTexture ripples = PaintRelief(
      256,
      [noise = Noise(12, 8)](Vec2 point) {
        // Twice the frequency along y as along x draws the ripples out along x.
        return noise.Fractal(point * Vec2(8, 16), {3, 0.42f});
      },
      [](float height, Vec2 slope) { return Bump(height * 0.8f, slope / 55.0f); });
  return ripples;
}

const SharedTexture& CloudLayer() {
  static const SharedTexture clouds = PaintRelief(
      256,
      [banks = Noise(13, 5), heaps = Noise(14)](Vec2 point) {
        return 0.4f + 0.55f * banks.Fractal(point * 5.0f, {3}) + 0.11f * Domes(heaps, point, 13) +
               0.05f * Domes(heaps, point, 29);
      },
      [](float height, Vec2 slope) {
        return Color{height, 0.5f + slope.x / 26, 0.5f + slope.y / 26};
      });
  return clouds;
}

const SharedTexture& CloudHeap() {
  static const SharedTexture heap = MakeTexture(PaintHeap, TextureWrap::Clamp);
  return heap;
}

}  // namespace vandrel
