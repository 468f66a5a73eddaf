#include "platform/picture/deflated_picture.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace vandrel {
namespace {

/// Noise, with sides that are no multiples of a tile's, over more tiles than are kept inflated.
Picture Speckled() {
  Picture picture(300, 200);
  uint32_t seed = 7;
  for (PackedColor& pixel : picture.Pixels()) {
    seed = seed * 1664525 + 1013904223;
    pixel.R = static_cast<uint8_t>(seed >> 24);
    pixel.G = static_cast<uint8_t>(seed >> 16);
    pixel.B = static_cast<uint8_t>(seed >> 8);
    pixel.A = static_cast<uint8_t>(seed);
  }
  return picture;
}

TEST(DeflatedPictureTest, GivesBackEveryPixelWholeOrOneByOneInAnyOrder) {
  const Picture picture = Speckled();
  const DeflatedPicture deflated(picture);
  EXPECT_EQ(deflated.Size(), picture.Size());
  EXPECT_EQ(deflated.Whole(), picture);
  // Across the rows, so that each tile is given up and inflated again.
  for (int x = 0; x < picture.Width(); ++x) {
    for (int y = 0; y < picture.Height(); ++y) {
      ASSERT_EQ(deflated.At(x, y), picture.At(x, y)) << x << ", " << y;
    }
  }
}

TEST(DeflatedPictureTest, ATexturePaintsItsForgottenPixelsFromItsCopyUntilItIsEdited) {
  Texture texture(Speckled());
  const auto copy = texture.Deflated();
  EXPECT_EQ(texture.Deflated(), copy);
  texture.Forget();
  texture.Recall();
  EXPECT_EQ(texture.Pixels(), Speckled());

  texture.Edit().At(0, 0) = PackedColor(Color{1, 0, 0});
  EXPECT_NE(texture.Deflated(), copy);
  EXPECT_EQ(texture.Deflated()->At(0, 0), PackedColor(Color{1, 0, 0}));
}

}  // namespace
}  // namespace vandrel
