#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/keyboard_access.h"
#include "platform/canvas/presses.h"
#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"

namespace vandrel {

/// Hands each frame's input to the canvases, and draws them. A frame without input walks no tree.
class CanvasSystem : public System {
 public:
  CanvasSystem();

  void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }

  Object* Selected() const;
  Control* Focus() const;
  /// Whose focus ring this frame draws: none while the player points with the mouse or a finger.
  const Control* FocusDrawn() const { return focus_drawn_.Get(); }
  Object* ObjectAt(Vec2 pixel) const;

  void Dispatch() override;
  void DrawOverlay() override;

 private:
  /// What keys can reach: the topmost modal, and the shortcuts from there upwards.
  struct KeyTargets {
    Modal* Top = nullptr;
    std::vector<Shortcut*> Shortcuts;
  };
  struct HeldArrow {
    Key Which;
    Ref<Modal> In;
    float UntilRepeat;
  };

  /// The lowest first.
  std::vector<Object*> ShownRoots() const;
  KeyTargets FindKeyTargets() const;

  void FollowWindow();
  void Handle(const PointerEvent& event);
  void Handle(const KeyEvent& event);
  void Handle(const WheelEvent& event);
  void PressByKey(Key key, Object& target);
  void RepeatArrow();

  std::vector<Ref<Canvas>> canvases_;
  Presses presses_;
  Ref<Object> selected_;
  std::optional<HeldArrow> held_arrow_;
  Ref<Control> focus_drawn_;
  bool points_with_mouse_ = false;  ///< rather than by the focus: only one of the two is shown
  GlyphAtlas glyphs_{TextureFilter::Linear};
  DrawList list_;
};

}  // namespace vandrel
