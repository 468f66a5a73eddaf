#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "ui/dev/texture_painter.h"

namespace vandrel {

/// The painter's controls, laid over its scene: the paint or decal switch with its mode text, the
/// brush size, the colours, undo, save and the way back to the menu.
class GUIManager : public Component {
 public:
  std::string guiTextMode;   ///< "<b>Mode:</b>" and the mode's name, in its colour
  float sizeSlider = 0.02f;  ///< the brush's size control, in canvas widths
  Ref<TexturePainter> painter;
  struct Swatch {
    std::string Name;
    Color Paint;
  };
  std::vector<Swatch> palette;
  std::string savedFile = "painted.jpg";  ///< in the data folder

  static constexpr float kSizeStep = 0.005f;
  static constexpr float kSizeMin = 0.005f;
  static constexpr float kSizeMax = 0.1f;

  /// True: paint, false: decals.
  void SetBrushMode(bool newMode);
  void UpdateSizeSlider();

  void OnStart() override;
  void OnFrame() override;

 private:
  bool paint_ = true;
};

}  // namespace vandrel
