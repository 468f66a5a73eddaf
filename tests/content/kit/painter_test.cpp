#include "content/kit/painter.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

const Color kRed{1, 0, 0, 1};

TEST(PainterTest, ShapesCoverTheirTrueAreaAndLeaveNoDarkFringe) {
  const Vec2 middle(32.3f, 31.6f);
  const Outline star = Moved(Star(28, 12), middle);
  const auto blank = [] { return Painter(64, 64); };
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
      ASSERT_EQ(pixel.Unpacked().WithAlpha(1), kRed) << area;
    }
    EXPECT_NEAR(covered, area, 0.01f * area);
    EXPECT_GT(soft, 8) << area;
  }
}

TEST(PainterTest, APuffFadesOutBeforeItsEdge) {
  const Picture puff = Painter(64, 64).Puff({32, 32}, 32, kWhite, 1).Finish();
  EXPECT_GT(puff.At(32, 32).A, 170);
  for (int i = 0; i < 64; ++i) EXPECT_LE(puff.At(i, 0).A + puff.At(63, i).A, 1);
}

}  // namespace
}  // namespace vandrel
