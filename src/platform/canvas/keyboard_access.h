#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/controls.h"
#include "platform/canvas/visuals.h"
#include "platform/input.h"

namespace vandrel {

/// Marks a menu or a dialog. While it is the topmost one shown, the arrows, d-pad and left stick
/// move a focus among the controls below it, Enter or A presses that, and the shortcuts drawn
/// beneath it rest. With none shown, all those keys are left to the game.
class Modal : public Component {
 public:
  Ref<Control> FirstFocus;  ///< otherwise the first control in drawing order

  /// Null when it has no control that can take the focus.
  Control* Focus() const;
  void SetFocus(Control& control) { focus_ = &control; }

  void OnDisable() override { focus_ = nullptr; }

 private:
  Ref<Control> focus_;
};

/// Keys that press the element, for as long as they are held, while it is shown.
class Shortcut : public Component {
 public:
  std::vector<Key> Keys;
};

/// Shows the first of its keys that belongs to the device in the player's hands, and nothing to a
/// player who uses the touch screen, nor Enter while another control of its dialog has the focus.
class KeyCap : public Visual {
 public:
  std::vector<Key> Keys;
  bool WhileFocused = false;  ///< shown only while the control that it sits on has the focus
  Plate KeyPlate;  ///< as tall as the element, and as much wider than tall as its caption needs
  Plate PadPlate;
  TextStyle Style;

  std::optional<Key> ShownKey() const;

  void Paint(CanvasPainter& painter, const Rect& area) const override;
};

}  // namespace vandrel
