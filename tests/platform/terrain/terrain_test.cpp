/*
 * Draws landscapes made from height functions and checks them by pixel colours and triangle
 * counts. The fixture sets up white light without sun and a black background, so a pixel shows
 * plainly whether it is ground, a marker or a hole. Land builds the data, Lay puts it into the
 * scene, and a test then moves the camera, changes settings and looks again.
 */
#include "platform/terrain.h"

#include "support/drawing_test.h"

namespace vandrel {
namespace {

constexpr Color kGrass{0, 0.6f, 0}, kRed{1, 0, 0};
constexpr int kSamples = 257;
constexpr float kSpacing = 10;
// The grid spans 256 * 10 = 2560 units, so this corner centres it on the origin. Ground of height
// 0 lies at world height 5.
constexpr Vec3 kCorner(-1280, 5, -1280);

float Hills(Vec2 p) {
  return 60 * std::sin(p.x / 170) * std::cos(p.y / 130) + 4 * std::sin(p.x / 13 + p.y / 17);
}

class TerrainDrawing : public DrawingTest {
 protected:
  TerrainDrawing() : DrawingTest({640, 360}) {
    camera_->Background = kBlack;
    camera_->FarClip = 6000;
    Graphics::Get().SetPreset(0);
    // Even light, so that everything shows in its own colour.
    Make("Light").Add<Atmosphere>(
        Environment{.Sunlight = kBlack, .SkyLight = kWhite, .GroundLight = kWhite});
  }

  /// `height` is above the terrain's object, at the world's x and z.
  static Landscape Land(const std::function<float(Vec2)>& height) {
    std::vector<float> heights;
    heights.reserve(size_t{kSamples} * kSamples);
    for (int i = 0; i < kSamples * kSamples; ++i) {
      // Rows run along x first. One corner coordinate serves both axes because x and z of the
      // corner are equal: sample 0 is at (-1280, -1280).
      heights.push_back(height(Vec2(i % kSamples, i / kSamples) * kSpacing + kCorner.x));
    }
    return {.Heights = std::make_shared<HeightField>(kSamples, kSpacing, std::move(heights)),
            .Colors = MakeTexture(Picture(4, 4, kGrass), TextureWrap::Clamp)};
  }

  static Terrain& Lay(Landscape land) {
    Object& object = Make("Terrain");
    object.SetPosition(kCorner);
    return object.Add<Terrain>(std::make_shared<Landscape>(std::move(land)));
  }

  size_t TrianglesDrawn() {
    runtime_.Draw();
    return Graphics::Get().Statistics().Triangles;
  }
};

TEST_F(TerrainDrawing, NoCrackOpensBetweenLevelsOfDetail) {
  Terrain& terrain = Lay(Land(Hills));
  camera_->FieldOfView = 40;
  for (const float error : {30.0f, 150.0f, 3000.0f}) {
    terrain.PixelError = error;
    for (const Vec3 from : {Vec3(-500, 520, -300), Vec3(100, 110, 90), Vec3(0, 900, 500)}) {
      PlaceCamera(from, kZero);
      const Picture screen = Shoot();
      // From these places the picture should hold nothing but ground, so a single black pixel
      // means a gap.
      EXPECT_EQ(std::ranges::count(screen.Pixels(), PackedColor(kBlack)), 0) << error;
    }
  }
}

TEST_F(TerrainDrawing, NearGroundIsDrawnAtTheHeightThatThingsStandOn) {
  Terrain& terrain = Lay(Land(Hills));
  MeshRenderer& mark = Show(Panel(kRight * 0.05f, kForward * 0.05f), kZero, {.Tint = kRed});
  for (const Vec3 spot : {Vec3(5, 0, 5), Vec3(-333, 0, 217), Vec3(808, 0, -61)}) {
    const Vec3 ground(spot.x, terrain.HeightAt(spot), spot.z);
    PlaceCamera(ground + Vec3(0, 3, -0.5f), ground);
    // Red must show 0.06 above the reported height and vanish 0.06 below it, which pins the drawn
    // ground to within that distance.
    for (const float lift : {0.06f, -0.06f}) {
      mark.Owner().SetPosition(ground + kUp * lift);
      EXPECT_THAT(ColorAt(mark.Owner().Position()), LooksLike(lift > 0 ? kRed : kGrass));
    }
  }
}

TEST_F(TerrainDrawing, ARoadStaysOnTopOfCoarseGround) {
  Terrain& terrain = Lay(Land(Hills));
  terrain.PixelError = 150;
  Mesh road;
  for (uint32_t i = 0; i <= 100; ++i) {
    for (const float z : {0.0f, 10.0f}) {
      const Vec3 spot(i * kSpacing - 500, 0, z);
      road.Vertices.push_back({spot + kUp * terrain.HeightAt(spot)});
    }
    if (i == 0) continue;
    // Two triangles join each pair of vertices to the pair before; for i = 1 they are 0, 1, 3 and
    // 0, 3, 2.
    road.Indices.insert(road.Indices.end(),
                        {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
  }
  Show(Share(road), kZero, {.Tint = kRed, .DecalLevel = 1});
  const auto road_pixels = [&] {
    const Picture screen = Shoot();
    return std::ranges::count(screen.Pixels(), PackedColor(kRed));
  };
  PlaceCamera({0, 800, -700}, kZero);
  const auto shown = road_pixels();
  // With the ground gone the whole road shows, which gives the count to compare with.
  terrain.SetEnabled(false);
  EXPECT_GT(shown, 0.97 * road_pixels());
}

TEST_F(TerrainDrawing, TrianglesGoWhereTheGroundIsRoughAndTheErrorSmall) {
  PlaceCamera({0, 150, -1000}, kZero);
  Terrain& hills = Lay(Land(Hills));
  hills.PixelError = 30;
  const size_t fine = TrianglesDrawn();
  hills.PixelError = 150;
  EXPECT_LT(TrianglesDrawn(), fine * 0.7);
  hills.SetEnabled(false);
  Lay(Land([](Vec2) { return 0; }));
  EXPECT_LT(TrianglesDrawn(), 130u);
}

TEST_F(TerrainDrawing, ATreeKeepsItsColourFromMeshToPictureAndEndsAtTheTreeDistance) {
  Landscape land = Land([](Vec2) { return 0; });
  Mesh tree = *Panel(kRight * 5.0f, kUp * 5.0f);
  for (Vertex& vertex : tree.Vertices) vertex = {vertex.Position + kUp * 5.0f, -kForward, {}, kRed};
  land.TreeShapes = {Share(tree)};
  // Measured from the terrain's corner, so the tree stands at the middle of the world.
  land.Trees = {{.Position = {1280, 0, 1280}}};
  Terrain& terrain = Lay(land);

  const Vec3 crown(0, kCorner.y + 5, 0);
  for (const float distance : {15.0f, 500.0f}) {
    PlaceCamera(crown - kForward * distance, crown);
    EXPECT_GT(ColorAt(crown).R, 0.85f) << distance;
  }
  // The camera is still 500 away, now beyond the limit.
  terrain.TreeDistance = 450;
  EXPECT_LT(ColorAt(crown).R, 0.1f);
}

TEST_F(TerrainDrawing, GrassGrowsOnlyWhereTheColoursAllowAndWhileItIsOn) {
  Landscape land = Land([](Vec2) { return 0; });
  land.GrassTuft = MakeTexture(Picture(2, 2, kWhite));
  // Column 0 covers the quarter of the land from x = -1280 to -640. The first camera stands there,
  // the second does not.
  for (int y = 0; y < 4; ++y) land.Colors->Edit().At(0, y).A = 0;
  Terrain& terrain = Lay(land);
  for (const float x : {-1100.0f, 500.0f}) {
    PlaceCamera({x, 7, 0}, {x, 6, 10});
    terrain.GrassDensity = 0;
    const size_t bare = TrianglesDrawn();
    terrain.GrassDensity = 1;
    EXPECT_EQ(TrianglesDrawn() > bare, x > 0);
  }
}

TEST_F(TerrainDrawing, WaterIsTintedByDepthAndOnlyTheSeaRunsOnPastTheLand) {
  // With the object's height of 5 added, the ground is at -x / 10. Water at height 0 is then 0.1
  // deep at x = 1, 3.5 at 35 and 40 at 400, and at x = -20 the ground stands 2 above it.
  Terrain& terrain = Lay(Land([](Vec2 p) { return -5 - p.x / 10; }));
  auto& water = Make("Water").Add<Water>();
  water.Bed = terrain;
  water.Shallows = kRed;
  water.Deeps = {0, 0, 1};
  const auto seen_from_above = [&](float x) {
    PlaceCamera({x, 50, -1}, {x, 0, 0});
    return ColorAt({x, 0, 0});
  };
  EXPECT_THAT(seen_from_above(-20), LooksLike(kGrass));
  EXPECT_GT(seen_from_above(1).G, 0.7f) << "foam";
  EXPECT_GT(seen_from_above(35).R, 0.6f);
  EXPECT_GT(seen_from_above(400).B, 0.9f);
  // Far outside the land, which ends at x = -1280.
  EXPECT_GT(seen_from_above(-9000).B, 0.9f);
  water.Area = Rect{{-100, -100}, {100, 100}};
  EXPECT_THAT(seen_from_above(400), LooksLike(kGrass));
}

}  // namespace
}  // namespace vandrel
