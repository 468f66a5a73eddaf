/*
 * Checks that halving a picture averages its pixels block by block in each channel, rounds to the
 * nearest, and leaves no side shorter than one pixel.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

PackedColor Bytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  PackedColor color;
  color.R = red;
  color.G = green;
  color.B = blue;
  color.A = alpha;
  return color;
}

TEST(PictureTest, HalvedRoundsTheMeanOfEachBlockAndDropsAnOddLastColumn) {
  Picture picture(3, 2);
  const PackedColor stray = Bytes(255, 255, 255, 255);  // the odd column, left out
  picture.At(0, 0) = Bytes(10, 0, 1, 200);
  picture.At(1, 0) = Bytes(20, 0, 0, 100);
  picture.At(2, 0) = stray;
  picture.At(0, 1) = Bytes(30, 2, 0, 0);
  picture.At(1, 1) = Bytes(41, 0, 0, 3);
  picture.At(2, 1) = stray;

  // The four alphas add up to 303, and 303 / 4 = 75.75 must give 76; cutting off the fraction
  // would give 75.
  const Picture half = picture.Halved();
  ASSERT_EQ(half.Size(), Int2(1, 1));
  // 25.25, 0.5, 0.25 and 75.75, each to the nearest.
  EXPECT_EQ(half.At(0, 0), Bytes(25, 1, 0, 76));
}

TEST(PictureTest, HalvedKeepsASideOfOnePixel) {
  Picture column(1, 4);
  for (int y = 0; y < 4; ++y) column.At(0, y) = Bytes(static_cast<uint8_t>(10 * y), 0, 0, 255);
  // With one column, pairs of rows are averaged: (0 + 10) / 2 = 5 and (20 + 30) / 2 = 25.
  const Picture half = column.Halved();
  ASSERT_EQ(half.Size(), Int2(1, 2));
  EXPECT_EQ(half.At(0, 0), Bytes(5, 0, 0, 255));
  EXPECT_EQ(half.At(0, 1), Bytes(25, 0, 0, 255));
  EXPECT_EQ(Picture(1, 1).Halved().Size(), Int2(1, 1));
}

}  // namespace
}  // namespace vandrel
