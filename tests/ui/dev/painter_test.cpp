/*
 * Checks development tools, mostly through simulated mouse input. The painter tests build a model,
 * a view camera and a separate canvas, then press, drag and release on window pixels; a hit on the
 * model becomes a sprite on the canvas, and a bake clears the sprites and leaves a pattern on the
 * material. The rest cover the viewing distance of the model view, the buttons of the material
 * switcher and the rounding of grass cells.
 */
#include "platform/application.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/storage.h"
#include "platform/terrain.h"
#include "support/hands.h"
#include "support/scene_test.h"
#include "ui/dev/debug_material.h"
#include "ui/dev/grass_creator_debug.h"
#include "ui/dev/model_view_controls.h"
#include "ui/dev/texture_painter.h"

namespace vandrel {
namespace {

// The model carries this layer and the painter's mask is made from it, so the two must change
// together.
constexpr int kModelLayer = 20;

/// A card two metres wide, five metres in front of the camera, whose texture runs once across it.
SharedMesh PaintCard() {
  Mesh mesh;
  // A corner doubles as its texture coordinate: {1, 0} gives position (1, -1, 0) and coordinate
  // (1, 0), so the card's middle is (0.5, 0.5).
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
    mesh.Vertices.push_back({.Position = {corner.x * 2 - 1, corner.y * 2 - 1, 0}, .Uv = corner});
  mesh.Indices = {0, 2, 1, 1, 2, 3};
  return Share(std::move(mesh));
}

class TexturePainterTest : public SceneTest {
 protected:
  TexturePainterTest() {
    for (const char* name : {"BrushEntity", "DecalEntity", "RepaintEntity"}) {
      Resources::Add({std::string("TexturePainter-Instances/") + name, [](Object& sprite) {
                        sprite.Add<MeshRenderer>(PaintCard(), MakeMaterial());
                      }});
    }
    Object& model = Make("Model", [](Object& model) {
      model.SetLayer(kModelLayer);
      model.Add<MeshCollider>().Geometry = PaintCard();
    });
    Object& view = Make("View", [](Object& view) { view.Add<Camera>(); });
    view.SetPosition({0, 0, -5});
    Object& canvas = Make("Canvas", [](Object& canvas) {
      // Matches the half that is taken from a texture coordinate: coordinates 0 to 1 become -0.5
      // to 0.5 on the canvas.
      canvas.Add<Camera>(Lens{.OrthographicSize = 0.5f});
      canvas.AddChild("Brushes", {0, 0, 1});
      canvas.AddChild("Cursor").Add<MeshRenderer>(PaintCard(), MakeMaterial());
    });
    canvas.SetPosition({0, -100, 0});
    painter_ = Make("Painter", [&](Object& tools) {
                 auto& painter = tools.Add<TexturePainter>();
                 painter.sceneCamera = *view.Get<Camera>();
                 painter.canvasCam = *canvas.Get<Camera>();
                 painter.brushContainer = canvas.FindChild("Brushes");
                 painter.brushCursor = canvas.FindChild("Cursor");
                 painter.baseMaterial = MakeMaterial();
                 painter.carLayer = MaskOf(kModelLayer);
               }).Get<TexturePainter>();
    (void)model;
    RunFrames(2);
  }

  /// A window pixel at a share of the screen's width and height, from the lower left.
  static Vec2 At(float x, float y) { return Vec2(Application::Get().ScreenSize) * Vec2(x, y); }
  static Vec2 OnModel() { return At(0.5f, 0.5f); }
  static Vec2 OffModel() { return At(0.02f, 0.02f); }

  /// Pressed at the middle of the model, moved `moves` times, released.
  void Stroke(int moves) {
    hands_.Down(OnModel());
    for (int i = 0; i < moves; ++i) hands_.Move(OnModel() + Vec2(i + 1, 0));
    hands_.Up(OnModel());
  }

  Storage storage_;
  Hands hands_{runtime_};
  TexturePainter* painter_ = nullptr;
};

TEST_F(TexturePainterTest, UndoTakesBackAWholeStrokeAndStopsAtABake) {
  Stroke(2);  // three sprites: the press frame and two held ones
  Stroke(1);  // two more
  ASSERT_EQ(painter_->allBrushes.size(), 5u);
  // Index 3 is the press of the second stroke, as the first stroke holds 0 to 2.
  EXPECT_EQ(painter_->allBrushes[3].nbBrushed, 1);
  EXPECT_EQ(painter_->brushCounter, 5);

  painter_->UndoLastBrush();
  EXPECT_EQ(painter_->allBrushes.size(), 3u);
  EXPECT_EQ(painter_->brushCounter, 3);
  painter_->UndoLastBrush();
  EXPECT_TRUE(painter_->allBrushes.empty());
  // The list empties at once, but the sprite objects are looked for only after a further frame.
  RunFrames(1);
  EXPECT_TRUE(painter_->brushContainer->Children().empty()) << "undone sprites are gone";

  Stroke(1);
  painter_->SaveTexture(false);
  EXPECT_TRUE(painter_->allBrushes.empty());
  painter_->UndoLastBrush();
  EXPECT_EQ(painter_->brushCounter, 0) << "nothing from before the bake is undone";
}

TEST_F(TexturePainterTest, APressThatMissesStartsNothingEvenWhenDraggedOntoTheModel) {
  hands_.Down(OffModel());
  hands_.Move(OnModel());
  hands_.Move(OnModel() + Vec2(3, 0));
  hands_.Up(OnModel());
  EXPECT_TRUE(painter_->allBrushes.empty());
  EXPECT_FALSE(painter_->isPainting);
}

TEST_F(TexturePainterTest, SpritesLandAtTheirTextureCoordinateOnTheCanvas) {
  hands_.Click(At(0.5f, 0.5f));
  ASSERT_EQ(painter_->allBrushes.size(), 1u);
  // The middle of the card is texture coordinate (0.5, 0.5), less the canvas's half width.
  EXPECT_THAT(painter_->allBrushes[0].tBrush->LocalPosition(), IsNear(kZero, 0.01f));
}

// Sprite 0 comes from the press and keeps the alpha of 0.5; sprite 1 comes from the move and is
// opaque.
TEST_F(TexturePainterTest, AHalfSeeThroughColourTintsOnlyTheFirstSpriteSo) {
  painter_->SetBrushColor({1, 0, 0, 0.5f});
  Stroke(1);
  ASSERT_EQ(painter_->allBrushes.size(), 2u);
  const auto tint = [&](int i) {
    return painter_->allBrushes[static_cast<size_t>(i)]
        .tBrush->Get<MeshRenderer>()
        ->Surface()
        ->Tint;
  };
  EXPECT_FLOAT_EQ(tint(0).A, 0.5f);
  EXPECT_FLOAT_EQ(tint(1).A, 1);
}

TEST_F(TexturePainterTest, TheThousandthActionBakesEvenWhenMostMissed) {
  painter_->MAX_BRUSH_COUNT = 10;  // the same rule, ten times sooner
  Stroke(1);
  // The stroke left two sprites and a count of 2. Raising the count alone stands for actions that
  // laid no sprite, so the next press is the tenth action and bakes although the list is short.
  painter_->brushCounter = 9;
  hands_.Down(OnModel());
  EXPECT_EQ(painter_->brushCounter, 0);
  EXPECT_TRUE(painter_->allBrushes.empty());
  EXPECT_TRUE(painter_->saving);
  EXPECT_NE(painter_->baseMaterial->Pattern, nullptr);

  hands_.Move(OnModel() + Vec2(1, 0));
  EXPECT_TRUE(painter_->allBrushes.empty()) << "a bake suspends painting";
  // No call ends the pause; the flag drops by itself as these ten frames of 0.02 s run.
  RunFor(0.2f);
  EXPECT_FALSE(painter_->saving);
  hands_.Up(OnModel());
}

TEST_F(TexturePainterTest, SavingWithNothingPaintedStillBakesAndWritesTheFile) {
  painter_->SaveTextureOnHDD("painted.jpg");
  EXPECT_TRUE(DataFolder::Exists("painted.jpg"));
  EXPECT_NE(painter_->baseMaterial->Pattern, nullptr);

  painter_->SaveTextureOnHDD("../elsewhere.jpg");
  EXPECT_FALSE(DataFolder::Exists("../elsewhere.jpg")) << "only the data folder is written";
}

TEST_F(TexturePainterTest, DecalSettersTurnOnlyTheCursorUntilADecalIsLaid) {
  painter_->SetBrushMode(Painter_BrushMode::DECAL);
  painter_->SetDecalRotation(30);
  painter_->SetDecalSize(2);
  // The setter takes quarters: 2 gives 0.5 here, and the 4 below gives a scale of 1.
  EXPECT_FLOAT_EQ(painter_->decalSize, 0.5f);
  EXPECT_THAT(painter_->brushCursor->LocalScale(), IsNear(Vec3(0.5f), 1e-5f));

  hands_.Down(OnModel());
  EXPECT_TRUE(painter_->allBrushes.empty()) << "a decal lands on the release";
  hands_.Up(OnModel());
  ASSERT_EQ(painter_->allBrushes.size(), 1u);
  // The decal is laid now, so the setter resizes it too; before the release the list was empty and
  // only the cursor could change.
  painter_->SetDecalSize(4);
  EXPECT_THAT(painter_->allBrushes[0].tBrush->LocalScale(), IsNear(Vec3(1), 1e-5f));
}

TEST(ModelViewControlsTest, TheViewStaysBetweenSixAndNineMetres) {
  ModelViewControls controls;
  for (const auto& [wanted, kept] : {std::pair{3.0f, 6.0f}, {7.5f, 7.5f}, {12.0f, 9.0f}}) {
    controls.desiredDistance = wanted;
    // OnStart is called by hand, as no runtime runs here. It limits the wanted distance, so 3
    // gives 6 and 12 gives 9.
    controls.OnStart();
    EXPECT_FLOAT_EQ(controls.currentDistance, kept) << wanted;
  }
  EXPECT_FLOAT_EQ(ModelViewControls::ClampAngle(-370, 0, 80), 0);
  // A whole turn comes off first: 400 becomes 40, where limiting alone would give 80.
  EXPECT_FLOAT_EQ(ModelViewControls::ClampAngle(400, 0, 80), 40);
}

class DebugMaterialTest : public SceneTest {
 protected:
  // Buttons are laid out from the top of the screen and the mouse counts from the bottom: on a
  // screen 720 high, y 100 becomes 620.
  static Vec2 FromTop(Vec2 pixel) { return {pixel.x, Application::Get().ScreenSize.y - pixel.y}; }

  Hands hands_{runtime_};
};

TEST_F(DebugMaterialTest, EachButtonFlipsItsOwnLook) {
  Object& water = Make("Water");
  auto walls = MakeMaterial();
  DebugMaterial& looks = Make("Looks").Add<DebugMaterial>();
  looks.water = water;
  looks.building = walls;
  RunFrames(2);
  // Row 0 is the terrain, 1 the water and 2 the building. A last frame runs before the flags are
  // read.
  const auto press = [&](int row) {
    const Vec2 middle = DebugMaterial::Corner(row) + DebugMaterial::Size() / 2.0f;
    hands_.Move(FromTop(middle));
    hands_.Click(FromTop(middle));
    RunFrames(1);
  };

  press(1);
  EXPECT_TRUE(looks.low_water);
  EXPECT_TRUE(water.IsActiveSelf());
  press(1);
  EXPECT_FALSE(water.IsActiveSelf());
  press(2);
  EXPECT_TRUE(looks.low_building);
  EXPECT_FLOAT_EQ(walls->Shine, DebugMaterial::kBuildingShine);
  press(2);
  EXPECT_FLOAT_EQ(walls->Shine, 0);
  press(0);
  EXPECT_TRUE(looks.low_t) << "with no terrain, the button still flips";
  EXPECT_FALSE(looks.low_water);
}

// The products 2.5, 7.5 and 12.5 lie halfway and go to 2, 8 and 12, where rounding halves up would
// give 3 and 13. The last, 7 x 1.3 = 9.1, is an ordinary case.
TEST(GrassCreatorDebugTest, CellsRoundToWholeMetresWithHalvesToEven) {
  for (const auto& [i, d, metres] : {std::tuple{0, 2.5f, 0.0f},
                                     {1, 2.5f, 2.0f},
                                     {3, 2.5f, 8.0f},
                                     {5, 2.5f, 12.0f},
                                     {7, 1.3f, 9.0f}})
    EXPECT_FLOAT_EQ(GrassCreatorDebug::CellOffset(i, d), metres) << i << " x " << d;
}

}  // namespace
}  // namespace vandrel
