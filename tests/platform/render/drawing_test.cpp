/*
 * Draws small scenes and reads back colours to check culling, batching, textures, blending, light,
 * haze, trails, render targets, photographs and the overlay. A typical test puts shapes in front
 * of the fixture's camera, changes one setting at a time and asks ColorAt for the colour seen at a
 * point in the world. Settings changed in a test hold for its later draws, so the order of the
 * steps matters.
 */
#include "support/drawing_test.h"

#include "platform/render/draw_queue.h"

namespace vandrel {
namespace {

using testing::Not;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Unlit, so that the colour on screen is the tint itself, whatever the light.
Material Plain(Color tint) { return {.Tint = tint, .Lit = false}; }

/// Sprites of one surface, facing the camera.
class Sprites : public Drawable {
 public:
  Material Surface;
  std::vector<Vec3> Centres;

  void Submit(DrawQueue& queue) override {
    // One fixed box is given for the whole batch, so the centres must lie within 100 m of the
    // origin on each axis.
    queue.BeginQuads(Surface, {Vec3(-100), Vec3(100)});
    for (const Vec3 centre : Centres) queue.AddSprite(centre, kRight, kUp, -kForward, kWhite);
  }
};

class Drawing : public DrawingTest {
 protected:
  // Stands in for the sky, so a place where nothing is drawn reads kBlack.
  Drawing() { camera_->Background = kBlack; }

  // Takes away sun, sky and ground light and sets the night to full. Some tests call it part way
  // through, to compare one scene by day and in the dark.
  static void Darken() {
    Make("Night").Add<Atmosphere>(
        Environment{.Sunlight = kBlack, .SkyLight = kBlack, .GroundLight = kBlack, .Night = 1});
  }
};

TEST_F(Drawing, ThingsShowWhereTheCameraSaysInEveryPreset) {
  // Far from the origin, where neighbouring floats are about 1 mm apart, so that rounding in the
  // camera's transform would show.
  const Vec3 far_out(9000, 20, -9000);
  PlaceCamera(far_out + Vec3(3, 4, -10), far_out);
  const Vec3 place = far_out + Vec3(4, 2, 0);
  Show(Panel(kRight * 0.3f, kUp * 0.3f), place, Plain(kRed));
  for (const int preset : {0, 1, 2}) {
    Graphics::Get().SetPreset(preset);
    EXPECT_THAT(ColorAt(place), LooksLike(kRed));
    EXPECT_THAT(ColorAt(far_out), LooksLike(kBlack));
  }
  EXPECT_GT(camera_->WorldToScreen(place).x, 160);
  EXPECT_THAT(camera_->ScreenToWorld(camera_->WorldToScreen(place)), IsNear(place, 0.01f));

  camera_->OrthographicSize = 6;
  EXPECT_THAT(ColorAt(place), LooksLike(kRed));
  // Without perspective a sightline runs along the camera's forward, even near a corner of the
  // screen.
  EXPECT_THAT(camera_->SightlineThrough({5, 5}).Direction,
              IsNear(camera_->Owner().Forward(), 1e-3f));
}

TEST_F(Drawing, BacksAreHiddenButMirroredFrontsAreNot) {
  MeshRenderer& panel = Show(Panel(), {0, 0, 5}, Plain(kRed));
  // A negative scale flips the winding of the triangles, so the test for backs must flip with it.
  panel.Owner().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kRed));
  panel.Owner().SetEuler({0, 180, 0});
  EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kBlack));
  panel.Surface()->TwoSided = true;
  EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kRed));
}

TEST_F(Drawing, CopiesAreOneBatchUntilOneGetsItsOwnSurface) {
  MeshRenderer& first = Show(Panel(), {-3, 0, 8}, Plain(kRed));
  MeshRenderer& second = Show(first.Shape(), {3, 0, 8});
  second.SetSurface(first.Surface());
  EXPECT_THAT(ColorAt({3, 0, 8}), LooksLike(kRed));
  EXPECT_EQ(Graphics::Get().Statistics().Batches, 1u);

  // OwnSurface gives this copy its own material; a write to the shared one would have turned the
  // first panel green too.
  second.OwnSurface().Tint = kGreen;
  EXPECT_THAT(ColorAt({-3, 0, 8}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({3, 0, 8}), LooksLike(kGreen));
  first.SetEnabled(false);
  EXPECT_THAT(ColorAt({-3, 0, 8}), LooksLike(kBlack));
  EXPECT_THAT(ColorAt({3, 0, 8}), LooksLike(kGreen));
}

TEST_F(Drawing, PatternsScrollAndFollowEdits) {
  Picture stripes(2, 1, kRed);
  stripes.At(1, 0) = kGreen;
  const SharedTexture pattern = MakeTexture(stripes, TextureWrap::Repeat, TextureFilter::Nearest);
  MeshRenderer& panel = Show(Panel(), {0, 0, 3}, {.Pattern = pattern, .Lit = false});
  const Vec3 left(-0.5f, 0, 3);
  EXPECT_THAT(ColorAt(left), LooksLike(kRed));
  // The point lies a quarter across the panel, in the red column; the shift of 0.5 moves it to
  // three quarters, in the green one.
  panel.Surface()->PatternOffset.x = 0.5f;
  EXPECT_THAT(ColorAt(left), LooksLike(kGreen));
  pattern->Edit().At(1, 0) = kBlue;
  EXPECT_THAT(ColorAt(left), LooksLike(kBlue));
}

TEST_F(Drawing, FinePatternsBlendTheirColoursOnEverySize) {
  // Columns of red and green, thinner than a pixel where they are seen. Six is no power of two.
  Picture stripes(6, 6, kRed);
  for (int y = 0; y < 6; ++y) {
    for (int x = 1; x < 6; x += 2) stripes.At(x, y) = kGreen;
  }
  const SharedTexture pattern = MakeTexture(stripes);
  Show(Panel(), {0, 0, 3}, {.Pattern = pattern, .PatternScale = Vec2(60), .Lit = false});
  EXPECT_THAT(ColorAt({0, 0, 3}), LooksLike(Color{0.5f, 0.5f, 0}));

  for (int y = 0; y < 6; ++y) {
    // The edit must reach the smaller sizes of the texture too, or green would still show at this
    // distance.
    for (int x = 1; x < 6; x += 2) pattern->Edit().At(x, y) = kBlue;
  }
  EXPECT_THAT(ColorAt({0, 0, 3}), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AWhitePictureKeptAsItsAlphaShowsWhiteWhereverItCovers) {
  // Three wide, so that its rows of one byte each are no multiple of four.
  Picture mask(3, 2, kWhite.WithAlpha(0));
  // Row 0 is the lower one: (0, 0) shows at x = -0.67, y = -0.5, and (1, 1) at x = 0, y = 0.5.
  mask.At(0, 0) = mask.At(1, 1) = kWhite;
  const SharedTexture pattern = MakeTexture(mask, TextureWrap::Clamp, TextureFilter::Nearest);
  pattern->Format = TexelFormat::Alpha8;
  Show(Panel(kRight * 3.0f, kUp * 3.0f), {0, 0, 4}, Plain(kRed));
  Show(Panel(), {0, 0, 3},
       {.Tint = kGreen, .Pattern = pattern, .Blending = Blend::Alpha, .Lit = false});
  for (const auto& [place, shown] :
       {std::pair(Vec3(-0.67f, -0.5f, 3), kGreen), std::pair(Vec3(0, -0.5f, 3), kRed),
        std::pair(Vec3(0, 0.5f, 3), kGreen), std::pair(Vec3(0.67f, 0.5f, 3), kRed)}) {
    EXPECT_THAT(ColorAt(place), LooksLike(shown)) << place.x << ", " << place.y;
  }
}

TEST_F(Drawing, APictureKeptAsRedAndGreenShowsNoBlueAndIsOpaque) {
  // Laid over red, which an alpha that did not read as one would let through.
  Show(Panel(kRight * 3.0f, kUp * 3.0f), {0, 0, 4}, Plain(kRed));
  // Three wide, so that its rows of two bytes each are no multiple of four.
  const SharedTexture pattern = MakeTexture(Picture(3, 2, Color{0.2f, 0.6f, 0.9f, 0.5f}),
                                            TextureWrap::Clamp, TextureFilter::Nearest);
  pattern->Format = TexelFormat::Rg8;
  Show(Panel(), {0, 0, 3}, {.Pattern = pattern, .Blending = Blend::Alpha, .Lit = false});
  // With the alpha of 0.5 kept, red would read 0.2 / 2 + 1 / 2 = 0.6.
  EXPECT_THAT(ColorAt({0, 0, 3}), LooksLike(Color{0.2f, 0.6f, 0}));
}

TEST_F(Drawing, LayersAreCulledByMaskAndDistance) {
  const Vec3 place(60, 0, 90);  // 90 m deep, and over 100 m away
  Show(Panel(kRight * 5.0f, kUp * 5.0f), place, Plain(kRed)).Owner().SetLayer(13);
  // The point is about 108 m away but 90 m deep, so a limit of 100 culls it by distance and not by
  // depth.
  camera_->LayerCullDistances[13] = 100;
  EXPECT_THAT(ColorAt(place), LooksLike(kRed));
  camera_->SphericalCulling = true;
  EXPECT_THAT(ColorAt(place), LooksLike(kBlack));
  camera_->LayerCullDistances[13] = 0;
  EXPECT_THAT(ColorAt(place), LooksLike(kRed));
  camera_->LayerMask = ~(1u << 13);
  EXPECT_THAT(ColorAt(place), LooksLike(kBlack));
}

TEST_F(Drawing, DistantShapesTakeOver) {
  MeshRenderer& panel = Show(Panel(kRight * 9.0f, kUp * 9.0f), {0, 0, 40}, Plain(kRed));
  panel.AddDistantShape(50, Panel(kRight * 2.0f, kUp * 2.0f));
  // A null shape draws nothing, so the panel is gone at 80 m, while at 60 m the smaller shape
  // still stands in.
  panel.AddDistantShape(70, nullptr);
  EXPECT_THAT(ColorAt({6, 0, 40}), LooksLike(kRed));
  PlaceCamera({0, 0, -20}, {0, 0, 40});
  EXPECT_THAT(ColorAt({6, 0, 40}), LooksLike(kBlack));
  EXPECT_THAT(ColorAt({0, 0, 40}), LooksLike(kRed));
  PlaceCamera({0, 0, -40}, {0, 0, 40});
  EXPECT_THAT(ColorAt({0, 0, 40}), LooksLike(kBlack));
}

TEST_F(Drawing, MarkingsNeverFlickerThroughTheirPaving) {
  const Vec3 middle(3000, 12, -2000);
  // Both panels lie in one plane but have different corners, so their depths round differently and
  // depth alone could not keep green on top.
  Show(Panel(kRight * 900.0f, kForward * 1500.0f), middle + Vec3(70, 0, 30),
       {.Tint = kRed, .Lit = false, .DecalLevel = 1});
  Show(Panel(kRight * 400.0f, kForward * 700.0f), middle,
       {.Tint = kGreen, .Lit = false, .DecalLevel = 2});
  camera_->FarClip = 6000;
  Graphics::Get().SetPreset(0);
  for (const float distance : {0.6f, 5.0f, 80.0f, 900.0f, 3000.0f, 5500.0f}) {
    for (const float slope : {0.2f, 0.7f, 4.0f}) {
      PlaceCamera(middle + Normalized(Vec3(0.3f, slope, -1)) * distance, middle);
      const Picture screen = Shoot();
      for (int x = 154; x < 166; ++x) {
        ASSERT_EQ(screen.At(x, 90), PackedColor(kGreen)) << distance << " m, slope " << slope;
      }
    }
  }
}

TEST_F(Drawing, SeeThroughSurfacesBlendFromFarToNear) {
  // The near panel is added first, so drawing in order of creation would give (0.25, 0.5, 0). From
  // far to near, green leaves 0.5 and red then halves it to 0.25.
  for (const auto& [tint, depth] : {std::pair(kRed, 4.0f), std::pair(kGreen, 6.0f)}) {
    Show(Panel(), {0, 0, depth},
         {.Tint = tint.WithAlpha(0.5f), .Blending = Blend::Alpha, .Lit = false});
  }
  EXPECT_THAT(ColorAt({0, 0, 4}), LooksLike(Color{0.5f, 0.25f, 0}));
}

TEST_F(Drawing, ThingsOutOfViewCastShadowsAboveTheLowestPreset) {
  Make("Noon").Add<Atmosphere>(Environment{.ToSun = kUp});
  PlaceCamera({0, 5, -10}, kZero);
  Show(Panel(kRight * 50.0f, kForward * 50.0f), kZero);
  // At 30 m up it is above the camera's view, yet its shadow covers the origin, while (6, 0, 0)
  // stays in the sun.
  Show(Panel(kRight * 2.0f, kForward * 2.0f), {0, 30, 0});
  const float sunlit = Brightness(ColorAt({6, 0, 0}));
  EXPECT_LT(Brightness(ColorAt(kZero)), sunlit - 0.2f);
  Graphics::Get().SetPreset(0);
  EXPECT_NEAR(Brightness(ColorAt(kZero)), sunlit, 0.01f);
}

// A sprite is lit by its vertices, so lit and plain ones may share all else.
TEST_F(Drawing, LitAndPlainSpritesOfOneColourEachKeepTheirOwnLight) {
  Graphics::Get().SetPreset(0);
  auto& lit = Make("Lit").Add<Sprites>();
  lit.Surface = {.Tint = kGreen};
  lit.Centres = {{-2, 0, 8}};
  auto& plain = Make("Plain").Add<Sprites>();
  plain.Surface = Plain(kGreen);
  plain.Centres = {{2, 0, 8}};
  EXPECT_THAT(ColorAt({2, 0, 8}), LooksLike(kGreen));
  Darken();
  EXPECT_THAT(ColorAt({-2, 0, 8}), LooksLike(kBlack));
  EXPECT_THAT(ColorAt({2, 0, 8}), LooksLike(kGreen));
}

TEST_F(Drawing, ASpotLightsOnlyItsCone) {
  Darken();
  Show(Panel(kRight * 20.0f, kUp * 20.0f), {0, 0, 10});
  Light& lamp = Make("Lamp").Add<Light>();
  lamp.Range = 40;
  // This point is 35 degrees off the lamp's axis: a lamp that shines all round reaches it, the
  // cone does not.
  EXPECT_GT(Brightness(ColorAt({7, 0, 10})), 0.4f);
  lamp.Kind = LightKind::Spot;
  EXPECT_GT(Brightness(ColorAt({0, 0, 10})), 0.4f);
  EXPECT_THAT(ColorAt({7, 0, 10}), LooksLike(kBlack));
}

TEST_F(Drawing, WindowsAndLampsLightUpAtNightUnlessHidden) {
  Show(Panel(), {-3, 0, 8}, {.Tint = kBlack, .Emission = kGreen, .EmitsOnlyAtNight = true});
  // The second lamp is on the line through the window at (-3, 0, 8), ten times as far, so the
  // window must hide its red.
  const Vec3 lamp(100, 0, 500), hidden_lamp(-30, 0, 80);
  Make("Lamps").Add<GlowPoints>(std::vector<GlowPoint>{{lamp}, {hidden_lamp, kRed}});
  EXPECT_THAT(ColorAt({-3, 0, 8}), LooksLike(kBlack));
  EXPECT_THAT(ColorAt(lamp), LooksLike(kBlack));
  Darken();
  EXPECT_THAT(ColorAt(hidden_lamp), LooksLike(kGreen));
  EXPECT_GT(Brightness(ColorAt(lamp)), 0.3f);
}

TEST_F(Drawing, HazeTurnsThingsIntoTheSkyBeforeTheFarPlane) {
  camera_->Background.reset();
  // About 995 m away, where the fade into the sky must be complete.
  const Vec3 place(0, 100, 990);
  const Color sky = ColorAt(place);
  MeshRenderer& wall = Show(Panel(kRight * 50.0f, kUp * 50.0f), place, Plain(kRed));
  EXPECT_THAT(ColorAt(place), LooksLike(sky));

  wall.Owner().SetPosition(place / 2.0f);
  EXPECT_THAT(ColorAt(place), LooksLike(kRed));
  Graphics::Get().Haze = {.Enabled = true, .Density = 0.002f};
  // The wall is now about 497 m away, and 0.002 * 497 is nearly 1, so exp(-1), about 0.37 of the
  // red, is left.
  EXPECT_THAT(ColorAt(place), LooksLike(Lerp(sky, kRed, std::exp(-1.0f))));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFades) {
  auto& trail = Make("Tip").Add<TrailRenderer>();
  trail.StartWidth = trail.EndWidth = 1;
  for (int x = -10; x <= 10; ++x) {
    trail.Owner().SetPosition({x, 0, 15});
    RunFrames(1);
  }
  EXPECT_GT(Brightness(ColorAt({0, 0, 15})), 0.5f);
  // The object now rests, and this wait outlasts the trail it left.
  RunFor(1.1f);
  EXPECT_THAT(ColorAt({0, 0, 15}), LooksLike(kBlack));
}

TEST_F(Drawing, ACameraDrawsIntoItsTarget) {
  Show(Panel(), {1, 1, 5}, Plain(kGreen));
  auto& painter = Make("Painter").Add<Camera>(Lens{.OrthographicSize = 2, .Background = kBlue});
  painter.Target = MakeTexture(Picture(16, 16));
  EXPECT_EQ(Camera::Main(), camera_.Get());
  // The target covers 4 m with 16 pixels, so the panel from 0 to 2 m fills pixels 8 to 15 both
  // ways. Rows count upward: an upside-down result would swap the two colours.
  const Picture drawn = Graphics::Get().ReadTexture(painter.Target);
  EXPECT_EQ(drawn.At(12, 12), PackedColor(kGreen));
  EXPECT_EQ(drawn.At(12, 4), PackedColor(kBlue));
}

TEST_F(Drawing, APhotographShowsOnlyItsSubjectOnNothing) {
  Show(Panel(kRight * 50.0f, kUp * 50.0f), {0, 0, 20}, Plain(kBlue));
  Object& subject = Show(Panel(), {0, 0, 10}, Plain(kRed)).Owner();
  Object& spare = subject.AddChild("Spare", {0, 0, -1});
  spare.Add<MeshRenderer>(Panel(), MakeMaterial(Plain(kGreen)));
  spare.SetActive(false);
  // The subject is hidden itself but must be photographed; its hidden child, which stands in
  // front, must stay out.
  subject.SetActive(false);

  const Picture photograph = Graphics::Get().Photograph(subject, {.Size = {64, 64}});
  EXPECT_EQ(photograph.At(32, 32), PackedColor(kRed));
  EXPECT_EQ(photograph.At(2, 2).A, 0);
  for (const PackedColor pixel : photograph.Pixels()) {
    // Edge pixels may be partly clear but must keep full red; red mixed with a black background
    // would be darker.
    ASSERT_TRUE(pixel.A == 0 || pixel.R == 255) << "a dark fringe";
  }
  EXPECT_THAT(ColorAt({0, 0, 10}), Not(LooksLike(kRed)));
}

TEST_F(Drawing, TheOverlayIsClippedAndBlendedOverTheScene) {
  camera_->Background = kBlue;
  DrawList list;
  list.SetClip(Rect{{0, 0}, {20, 10}});
  list.AddRect({{0, 0}, {40, 40}}, kRed.WithAlpha(0.5f));
  // The scene is drawn first, as the overlay blends over what is already there.
  runtime_.Draw();
  Graphics::Get().Draw(list);
  const Picture screen = Graphics::Get().ReadScreen();
  // The clip ends at x = 20 and y = 10, so (19, 9) is the last pixel inside, half red over blue.
  EXPECT_THAT(screen.At(19, 9).Unpacked(), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_EQ(screen.At(20, 9), PackedColor(kBlue));
  EXPECT_EQ(screen.At(19, 10), PackedColor(kBlue));
}

}  // namespace
}  // namespace vandrel
