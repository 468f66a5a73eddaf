#pragma once

#include "platform/canvas/element.h"

namespace vandrel {

/// The root of a screen. Its object needs an Element too, which it keeps stretched over the window.
///
/// The scale is the largest at which the whole design size fits, so a window of another shape only
/// ever gives more room. Canvases do not nest.
class Canvas : public Component {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};

  Canvas();

  int SortOrder = 0;  ///< higher is drawn later and pressed first
  Event<> Resized;    ///< window pixels remembered from before no longer hold

  /// Window pixels to a design unit.
  float ScaleFactor() const;
  /// The ratio to the natural scale is kept when the window changes.
  void SetScaleFactor(float factor);

  /// The object last pressed; null after a press on empty space.
  static Object* Selected();
  /// The control that Enter would press; null unless a Modal is shown.
  static Object* Focused();
  /// The object that a press at this window pixel would go to, or be stopped by.
  static Object* ObjectAt(Vec2 pixel);

  void OnWake() override;

 private:
  friend class CanvasSystem;
  void FitWindow();

  float zoom_ = 1;
  Vec2 fitted_window_{0, 0};
};

}  // namespace vandrel
