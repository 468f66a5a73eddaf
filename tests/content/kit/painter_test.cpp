/*
 * Draws shapes on 64 x 64 canvases and checks the finished pixels. One test compares summed alpha
 * with the area known from geometry, one compares each texel with a distance function, and one
 * looks at the faint rim of a puff. Together they catch errors in size, in single texels and in
 * colour under low alpha.
 */
#include "content/kit/painter.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

const Color kRed{1, 0, 0, 1};

TEST(PainterTest, ShapesCoverTheirTrueAreaAndLeaveNoDarkFringe) {
  const Vec2 middle(32.3f, 31.6f);
  const Outline star = Moved(Star(28, 12), middle);
  const auto blank = [] { return Painter(64, 64); };
  // The areas pin down what the sizes mean. A ring's 3 is its full width about the radius: (21.5²
  // - 18.5²)π = 120π. The line is 50 long and 2 wide, and its two round ends add one disc of
  // radius 1. The star's signed area is negative, hence the minus.
  const std::pair<Painter, float> cases[] = {
      {blank().Disc(middle, 10, kRed), 100 * kPi},
      {blank().Wrap().Disc({1, 62}, 10, kRed), 100 * kPi},
      {blank().Disc({0, 0}, 10, kRed), 25 * kPi},
      {blank().Ring(middle, 20, 3, kRed), 120 * kPi},
      {blank().Rectangle({{4.5f, 4}, {24.5f, 14.25f}}, kRed, 4), 205 - 16 * (4 - kPi)},
      {blank().Line({{10, 10}, {40, 50}}, 2, kRed), 100 + kPi},
      {blank().Polygon(star, kRed), -SignedArea(star)},
      {blank().Fill(kRed).Erase().Disc(middle, 20, kWhite), 64 * 64 - 400 * kPi},
      {blank().Fill(Brush::Linear({0, 0}, {64, 0}, {{0, kRed}, {1, kClear}})), 32 * 64}};
  for (const auto& [painter, area] : cases) {
    const Picture picture = painter.Finish();
    float covered = 0;
    int soft = 0;
    for (const PackedColor pixel : picture.Pixels()) {
      covered += pixel.Unpacked().A;
      soft += pixel.A > 0 && pixel.A < 255;
      // Clear texels must be red as well, since filtering blends their colour into the edge.
      ASSERT_EQ(pixel.Unpacked().WithAlpha(1), kRed) << area;
    }
    EXPECT_NEAR(covered, area, 0.01f * area);
    EXPECT_GT(soft, 8) << area;
  }
}

// Texels far from an edge are filled or skipped in runs; each must still match its own distance.
TEST(PainterTest, EveryTexelIsCoveredAsItsOwnDistanceSays) {
  const Vec2 middle(30.3f, 33.6f);
  const auto ring = [&](Vec2 point) { return std::abs(Distance(middle, point) - 17) - 6; };
  const auto corner = [](Vec2 point) { return Distance(Vec2(2, 61), point) - 14; };
  const std::pair<Painter, std::function<float(Vec2)>> cases[] = {
      {Painter(64, 64).Shape({{6, 9}, {55, 58}}, ring, kRed), ring},
      {Painter(64, 64).Wrap().Shape({{-12, 47}, {16, 75}}, corner, kRed),
       [&](Vec2 point) {
         // The disc runs off the lower left corner and comes back at the other three.
         float nearest = kInfinity;
         // Taking the shift from the point moves the disc the other way: (64, 0) places a copy
         // centred at x = 66, which reaches back to x = 52.
         for (const Vec2 shift : {Vec2(0, 0), Vec2(64, 0), Vec2(0, -64), Vec2(64, -64)})
           nearest = std::min(nearest, corner(point - shift));
         return nearest;
       }},
  };
  for (const auto& [painter, distance] : cases) {
    const Picture picture = painter.Finish();
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Cover falls from 1 to 0 across one texel centred on the edge: a texel centre 0.25
        // outside gets 0.25.
        const float cover = Clamp01(0.5f - distance(Vec2(x, y) + 0.5f));
        ASSERT_NEAR(picture.At(x, y).Unpacked().A, cover, 0.01f) << x << ", " << y;
      }
    }
  }
}

TEST(PainterTest, APuffFadesOutBeforeItsEdge) {
  const Picture puff = Painter(64, 64).Puff({32, 32}, 32, kWhite, 1).Finish();
  EXPECT_GT(puff.At(32, 32).A, 170);
  // The radius reaches the picture's border, so a puff still visible there would show a straight
  // cut along the top row or right column.
  for (int i = 0; i < 64; ++i) EXPECT_LE(puff.At(i, 0).A + puff.At(63, i).A, 1);
}

}  // namespace
}  // namespace vandrel
