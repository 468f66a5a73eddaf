#pragma once

#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace vandrel {

enum class Painter_BrushMode { PAINT = 0, DECAL = 1, REPAINT = 2, RENDER = 3, TEXTURE = 4 };

/// One sprite laid on the canvas since the last bake.
struct SaveBrushAndNb {
  Ref<Object> tBrush;
  int nbBrushed = 0;  ///< its number within its stroke: 1 for the first after a press
  bool isDecal = false;
};

/// Paints on a model: strokes, decals and repaint spots are sprites on a canvas that `canvasCam`
/// draws into `canvasTexture`, which the model's material shows. Every MAX_BRUSH_COUNT actions, or
/// when asked, the canvas is baked into a texture of its own and the sprites go.
class TexturePainter : public Component {
 public:
  Ref<Object> brushCursor;     ///< with a MeshRenderer: shows where the brush lands
  Ref<Object> brushContainer;  ///< the sprites' parent, in front of the canvas camera
  Ref<Camera> sceneCamera;
  Ref<Camera> canvasCam;  ///< orthographic, draws brushContainer
  SharedTexture cursorPaint;
  SharedTexture cursorDecal;  ///< also what a decal shows
  SharedTexture canvasTexture;
  SharedMaterial baseMaterial;  ///< the model's; its pattern receives each bake
  LayerMask carLayer = kAllLayers;

  Painter_BrushMode mode = Painter_BrushMode::PAINT;
  float brushSize = 0;
  Color brushColor{75 / 255.0f, 150 / 255.0f, 1, 1};
  int brushCounter = 0;
  int MAX_BRUSH_COUNT = 1000;
  float decalSize = 0;
  float decalRot = 0;  ///< degrees, applied as -decalRot about the view axis
  bool saving = false;
  bool isPainting = false;
  bool HaveToSave = false;
  std::vector<SaveBrushAndNb> allBrushes;
  int nbBrushFromLastClick = 0;
  std::string currentFilePath;

  void SetBrushMode(Painter_BrushMode brushMode);
  void SetBrushSize(float newBrushSize);
  void SetBrushColor(Color c) { brushColor = c; }
  void SetDecalSprite(SharedTexture s);
  void SetDecalRotation(float newY);
  void SetDecalSize(float newSize);
  void UndoLastBrush();
  void SaveTextureOnHDD(const std::string& filePath);  ///< a file name in the data folder
  void Init();
  void ShowCursor() { saving = false; }
  static bool IsADecal(const SaveBrushAndNb& s) { return s.isDecal; }

  /// The bake. When `SaveOnHDD`, also writes currentFilePath, a file name in the data folder, as a
  /// JPG.
  void SaveTexture(bool SaveOnHDD);

  void OnFrame() override;

 private:
  /// Where the pointer's ray meets the model, in canvas units; nothing when it misses.
  std::optional<Vec3> HitTest() const;
  void UpdateBrushCursor();
  void DoAction();
  void SetCursorImage(const SharedTexture& image);
  void HideCursor();
  /// The newest decal of allBrushes, if any.
  Object* LastDecal() const;
};

}  // namespace vandrel
