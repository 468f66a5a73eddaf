/*
 * Draws canvases and reads single pixels back to see what was painted. Most tests place images on
 * screen_ and ask Seen for the colour at a point in design units, which draws a new frame for each
 * call. The textures that drop their pixels are also drawn more than once, and in one case by
 * separate games, because only a later drawing shows whether they can be restored.
 */
#include "content/kit/screen.h"
#include "support/drawing_test.h"

namespace vandrel {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);

/// Half a pixel to a design unit, over black.
class CanvasPaintingTest : public DrawingTest {
 protected:
  CanvasPaintingTest() : DrawingTest({640, 360}) { camera_->Background = kBlack; }

  /// Design units from the middle of the window.
  Color Seen(Vec2 point) {
    // The window has half the size of the design, so a point is halved and counted from the
    // middle: (90, 110) is read at pixel (365, 235).
    const Int2 pixel = Vec2(320, 180) + point / 2.0f;
    return Shoot().At(pixel.x, pixel.y).Unpacked();
  }

  Object& screen_ = Make("Screen", [](Object& root) { MakeCanvas(root); });
};

TEST_F(CanvasPaintingTest, AFillShowsItsShareOfTheImage) {
  Image& image = AddImage(screen_, "Fill", {.Back = Plate{}}, Anchoring::Centred({400, 400}));
  // Lit quarters, clockwise from the upper right.
  const std::tuple<FillMethod, float, std::string> cases[] = {
      {FillMethod::Rightwards, 0.5f, "..##"}, {FillMethod::Leftwards, 0.5f, "##.."},
      {FillMethod::Upwards, 0.5f, ".##."},    {FillMethod::Downwards, 0.5f, "#..#"},
      {FillMethod::Clockwise, 0.75f, "###."}, {FillMethod::Anticlockwise, 0.25f, "...#"},
      {FillMethod::Clockwise, 0, "...."}};
  for (const auto& [method, amount, expected] : cases) {
    image.Fill = method;
    image.FillAmount = amount;
    std::string lit;
    // These points follow the clockwise order of the expected strings and keep well away from the
    // edges of the fills.
    for (const Vec2 point : {Vec2(90, 110), Vec2(90, -110), Vec2(-90, -110), Vec2(-90, 110)}) {
      lit += Seen(point).R > 0.5f ? '#' : '.';
    }
    EXPECT_EQ(lit, expected);
  }
}

TEST_F(CanvasPaintingTest, ClipsAndAlphaReachChildrenAndNoFurther) {
  Element& window = ElementOf(AddArea(screen_, "Window", Anchoring::Centred({200, 200})));
  window.ClipsChildren = true;
  // A radius of half the side makes the clip a circle. The point (85, 85) lies in the square, but
  // about 120 from the middle, so it stays black.
  window.ClipRadius = 100;
  window.Alpha = 0.5f;
  AddImage(window.Owner(), "Map", {.Back = Plate{}}, Anchoring::Centred({600, 600}));
  // Drawn after the clipped window, this image shows whether the clip or the alpha is still in
  // force for what follows.
  AddImage(screen_, "Later", {.Back = Plate{.Fill = kRed}},
           Anchoring::At(anchor::kCentre, {250, 0}, {40, 40}));

  EXPECT_THAT(Seen({0, 90}), LooksLike(kWhite.Shaded(0.5f)));
  EXPECT_THAT(Seen({85, 85}), LooksLike(kBlack));
  EXPECT_THAT(Seen({-110, 0}), LooksLike(kBlack));
  EXPECT_THAT(Seen({250, 0}), LooksLike(kRed));
}

TEST_F(CanvasPaintingTest, SlicedEdgesKeepTheirWidth) {
  Picture picture(30, 30, kRed);
  for (int y = 10; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) picture.At(x, y) = kWhite;
  }
  const auto texture = MakeTexture(picture, TextureWrap::Clamp, TextureFilter::Nearest);
  AddImage(screen_, "Frame", {.Picture = texture, .Slices = Insets::All(10)},
           Anchoring::Centred({600, 200}));
  // The left edge is at -300, so this is 4 inside a border of 10. The next point is 14 in from the
  // left and the top. Were the whole picture stretched, its border would be 200 wide and both
  // points red.
  EXPECT_THAT(Seen({-296, 0}), LooksLike(kRed));
  EXPECT_THAT(Seen({-286, 86}), LooksLike(kWhite));
}

TEST_F(CanvasPaintingTest, APictureKeptOnlyByTheDriverIsDrawnWholeAgain) {
  Picture picture(64, 64, kRed);
  for (int y = 0; y < 64; ++y) {
    for (int x = 32; x < 64; ++x) picture.At(x, y) = kWhite;
  }
  const auto texture = MakeTexture(picture, TextureWrap::Clamp, TextureFilter::Linear);
  // Once uploaded, the pixels are dropped from memory, so the second shot has to do with what the
  // driver holds.
  texture->ForgetsPixels = true;
  AddImage(screen_, "Poster", {.Picture = texture}, Anchoring::Centred({400, 400}));
  for (int shot = 0; shot < 2; ++shot) {
    EXPECT_THAT(Seen({-100, 0}), LooksLike(kRed)) << "shot " << shot;
    EXPECT_THAT(Seen({100, 0}), LooksLike(kWhite)) << "shot " << shot;
  }
  EXPECT_TRUE(texture->Pixels().Pixels().empty());
  EXPECT_EQ(texture->Size(), Int2(64, 64));
}

/// The colour at the middle of the screen of a game of its own that shows just the texture.
Color ShownByANewGame(const SharedTexture& texture) {
  // The runtime must exist before the parts are installed, and it ends with this function.
  // Whatever it held for the texture goes with it, while the texture itself lives on.
  Runtime runtime;
  // The window comes before the renderer, as OpenGL needs a context to work in.
  Runtime::Install<Window>(WindowSettings{.Size = {64, 64}, .Offscreen = true});
  Runtime::Install<Graphics>(MakeGlRenderer());
  Instantiate({"Camera", [](Object& root) { root.Add<Camera>().Background = kBlack; }});
  Object& screen = Instantiate({"Screen", [](Object& root) { MakeCanvas(root); }});
  // Far larger than the canvas, so the middle pixel is covered at any scale.
  AddImage(screen, "Poster", {.Picture = texture}, Anchoring::Centred({2000, 2000}));
  runtime.Draw();
  return Graphics::Get().ReadScreen().At(32, 32).Unpacked();
}

TEST(PaintedTexture, IsForgottenOnceDrawnAndPaintedAgainForTheNextGame) {
  int paintings = 0;
  const auto texture = MakeTexture(
      [&paintings] {
        ++paintings;
        return Picture(8, 8, kRed);
      },
      TextureWrap::Clamp, TextureFilter::Linear);
  for (int game = 1; game <= 2; ++game) {
    EXPECT_THAT(ShownByANewGame(texture), LooksLike(kRed)) << "game " << game;
    EXPECT_TRUE(texture->Pixels().Pixels().empty());
    // One painting for each game: the first drawing emptied the pixels, so the next game must call
    // the function again.
    EXPECT_EQ(paintings, game);
  }
  // Edits go on the picture that it would have drawn.
  EXPECT_EQ(texture->Edit().Size(), Int2(8, 8));
  EXPECT_EQ(paintings, 3);
}

TEST_F(CanvasPaintingTest, EnlargedTextIsDrawnAfreshAndStaysSharp) {
  AddLabel(screen_, "H", {.Size = 40}).Owner().SetLocalScale(Vec3(10));
  const Picture screen = Shoot();
  int solid = 0;
  int blurred = 0;
  for (int x = 0; x < screen.Width(); ++x) {
    // Row 220 is 40 pixels from the middle of the window, so it cuts the two stems of the H and
    // misses its crossbar.
    const int level = screen.At(x, 220).R;
    solid += level == 255;
    // A small glyph stretched ten times would leave a wide band of partly lit pixels at each edge.
    blurred += level > 0 && level < 255;
  }
  EXPECT_GT(solid, 30);
  EXPECT_LE(blurred, 4) << "one pixel for each side of the two stems";
}

}  // namespace
}  // namespace vandrel
