/*
 * Sets up a painter for textures: a ball in front of the scene camera and, far below it, a flat
 * canvas that a second, orthographic camera draws into the texture that the ball wears. A sprite
 * laid on the canvas therefore shows on the ball. Build makes both halves, keeps them apart by
 * layers and wires them to the painter, its panel and the controls that turn the model;
 * AddPainterResources registers the sprite templates by name.
 */
#include "content/kit/painter.h"

#include <cmath>

#include "content/kit/theme.h"
#include "content/scenes/scenes.h"
#include "content/scenes/stage.h"
#include "core/take_screenshot.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "ui/dev/model_view_controls.h"
#include "ui/dev/painter_gui.h"
#include "ui/dev/texture_painter.h"

namespace vandrel {
namespace {

// The model's collider is on the car layer; the canvas, its sprites and the cursor on a layer that
// only the canvas camera draws.
constexpr int kCarLayer = 20;
constexpr int kCanvasLayer = 21;
constexpr int kCanvasPixels = 512;
constexpr float kCanvasHalf =
    0.5f;  // the canvas camera's orthographic size: texture space is 1 wide
const Vec3 kCanvasPlace{0, -400, 0};  // far below the model, out of the scene camera's sight

/// A sphere whose texture coordinates run once round it (u) and from pole to pole (v).
Mesh PaintBall(float radius, int rings, int sides) {
  Mesh mesh;
  // Both loops run one past their count. The last column lies where the first does but has u = 1
  // instead of 0; without it the closing strip would run the whole texture backwards. With 24
  // rings and 48 sides that makes 25 x 49 = 1225 vertices.
  for (int i = 0; i <= rings; ++i) {
    const float lat = Radians(-90 + 180.0f * i / rings);
    for (int j = 0; j <= sides; ++j) {
      const float lon = Radians(360.0f * j / sides);
      const Vec3 normal{std::cos(lat) * std::sin(lon), std::sin(lat),
                        std::cos(lat) * std::cos(lon)};
      mesh.Vertices.push_back(
          {.Position = normal * radius,
           .Normal = normal,
           .Uv = {static_cast<float>(j) / sides, static_cast<float>(i) / rings}});
    }
  }
  // A row holds sides + 1 vertices, so with 48 sides the vertex at (1, 0) is number 49.
  const auto at = [&](int i, int j) { return static_cast<uint32_t>(i * (sides + 1) + j); };
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < sides; ++j) {
      // Two triangles fill each cell. At either pole one of the two shrinks to nothing, as its
      // ring has all its vertices in one point.
      mesh.Indices.insert(mesh.Indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
      mesh.Indices.insert(mesh.Indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    }
  }
  return mesh;
}

/// A square one unit wide, facing the canvas camera.
SharedMesh Card() {
  Mesh mesh;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
    mesh.Vertices.push_back(
        {.Position = {corner.x - 0.5f, corner.y - 0.5f, 0}, .Normal = -kForward, .Uv = corner});
  // Both triangles run clockwise as seen from negative z, the side that the normals face and on
  // which the canvas camera stands.
  mesh.Indices = {0, 2, 1, 1, 2, 3};
  return Share(std::move(mesh));
}

SharedTexture Dab() {
  // The dab is solid out to 0.8 x 30 = 24 pixels and fades to clear at 30. The 2 clear pixels left
  // at the edge keep clamping from smearing colour outwards.
  return MakeTexture(
      Painter(64, 64)
          .Disc({32, 32}, 30,
                Brush::Radial({32, 32}, 30, {{0, kWhite}, {0.8f, kWhite}, {1, kClear}}))
          .Finish(),
      TextureWrap::Clamp, TextureFilter::Linear);
}

SharedTexture Star() {
  Outline star;
  // Ten corners, 36 degrees apart, alternate between the tips at 30 and the notches at 12; k = 0
  // gives the tip at (32, 62).
  for (int k = 0; k < 10; ++k) {
    const float angle = Radians(90 + 36.0f * k);
    const float reach = k % 2 == 0 ? 30 : 12;
    star.push_back({32 + reach * std::cos(angle), 32 + reach * std::sin(angle)});
  }
  return MakeTexture(Painter(64, 64).Polygon(star, theme::kSun).Finish(), TextureWrap::Clamp,
                     TextureFilter::Linear);
}

SharedTexture Ring() {
  return MakeTexture(Painter(64, 64).Ring({32, 32}, 26, 5, kWhite).Finish(), TextureWrap::Clamp,
                     TextureFilter::Linear);
}

Template SpriteTemplate(const std::string& name, const SharedTexture& image) {
  // The image is captured by value because the function runs long after the parameter is gone.
  // Each sprite gets a material of its own, so recolouring one leaves the others alone.
  return {"TexturePainter-Instances/" + name, [image](Object& sprite) {
            // On another layer the sprite would be missed by the canvas camera and never reach the
            // texture.
            sprite.SetLayer(kCanvasLayer);
            sprite
                .Add<MeshRenderer>(
                    Card(),
                    MakeMaterial({.Pattern = image, .Blending = Blend::Alpha, .Lit = false}))
                .CastsShadow = false;
          }};
}

void Build(Object& scene) {
  Object& view = AddStage(scene, {{0, 0.8f, -9}, FromEuler({5, 0, 0})}, 40, 6);
  Camera& sceneCamera = view.Need<Camera>();
  sceneCamera.LayerMask &= ~MaskOf(kCanvasLayer);

  auto canvasTexture = MakeTexture(Picture(kCanvasPixels, kCanvasPixels, kWhite),
                                   TextureWrap::Clamp, TextureFilter::Linear);
  // What the last bake left: the back of the canvas.
  auto baseMaterial = MakeMaterial(
      {.Pattern = MakeTexture(Picture(1, 1, kWhite), TextureWrap::Clamp), .Lit = false});

  Object& model = scene.AddChild("Model");
  // Renderer and collider share one mesh, so the texture coordinate at a point that is hit is the
  // one that is drawn there.
  const SharedMesh ball = Share(PaintBall(1.6f, 24, 48));
  model.Add<MeshRenderer>(ball, MakeMaterial({.Pattern = canvasTexture, .Shine = 0.4f}));
  // The collider sits on a child so that the car layer applies to it alone and the visible ball
  // keeps its own layer.
  Object& shell = model.AddChild("Shell");
  shell.SetLayer(kCarLayer);
  shell.Add<MeshCollider>().Geometry = ball;

  Object& canvas = scene.AddChild("Canvas", kCanvasPlace);
  canvas.SetLayer(kCanvasLayer);
  // An orthographic size of 0.5 shows 1 unit of height and, as the target is square, 1 of width.
  // The texture coordinate (0.75, 0.5) less the half width is (0.25, 0), which lands 384 pixels
  // across the 512.
  auto& canvasCam = canvas.Add<Camera>(Lens{.NearClip = 0.1f,
                                            .FarClip = 10,
                                            .OrthographicSize = kCanvasHalf,
                                            .LayerMask = MaskOf(kCanvasLayer),
                                            .ShowsFlares = false,
                                            .Background = kWhite});
  canvasCam.Target = canvasTexture;
  // Depth sets the order: the back at 2, the brushes at 1 and the cursor at 0.9, nearest to the
  // camera. All lie between the clip planes at 0.1 and 10.
  Object& back = canvas.AddChild("Back", {0, 0, 2});
  back.SetLayer(kCanvasLayer);
  back.SetLocalScale(Vec3(2 * kCanvasHalf));
  back.Add<MeshRenderer>(Card(), baseMaterial).CastsShadow = false;
  // Centred on the camera's axis, so that a texture coordinate less the half width lands in view.
  Object& brushes = canvas.AddChild("Brushes", {0, 0, 1});
  Object& cursor = canvas.AddChild("Cursor", {0, 0, 0.9f});
  cursor.SetLayer(kCanvasLayer);
  cursor.Add<MeshRenderer>(Card(), MakeMaterial({.Blending = Blend::Alpha, .Lit = false}))
      .CastsShadow = false;
  cursor.SetActive(false);

  Object& tools = scene.AddChild("Painter");
  auto& painter = tools.Add<TexturePainter>();
  painter.brushCursor = cursor;
  painter.brushContainer = brushes;
  painter.sceneCamera = sceneCamera;
  painter.canvasCam = canvasCam;
  painter.cursorPaint = Ring();
  painter.cursorDecal = Star();
  painter.canvasTexture = canvasTexture;
  painter.baseMaterial = baseMaterial;
  // The painter takes a mask here, not the layer's number.
  painter.carLayer = MaskOf(kCarLayer);

  auto& gui = tools.Add<GUIManager>();
  gui.painter = painter;
  // The first entry is the colour that the painter starts with, so the brush in hand is also on
  // the palette.
  gui.palette = {{"SKY", painter.brushColor},
                 {"CORAL", theme::kCoral},
                 {"SUN", theme::kSun},
                 {"NAVY", theme::kNavy},
                 {"WHITE", kWhite}};
  tools.Add<TakeScreenshot>();

  auto& turn = tools.Add<ModelViewControls>();
  turn.targetObject = model;
  turn.camObject = view;
}

}  // namespace

void AddPainterResources() {
  const SharedTexture dab = Dab();
  // Brush and repaint sprites share one dab; the decal's template carries no image of its own.
  Resources::Add(SpriteTemplate("BrushEntity", dab));
  Resources::Add(SpriteTemplate("DecalEntity", nullptr));
  Resources::Add(SpriteTemplate("RepaintEntity", dab));
}

SceneRecipe PainterScene() { return {Build}; }

}  // namespace vandrel
