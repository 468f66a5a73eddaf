/*
 * Walks the objects depth first, drawing an object's own visuals, then its focus ring, then its
 * children over both. Warp and wash are passed by value, so what a control does to them reaches
 * its own visuals and everything below it, but not its siblings. An inactive object, one without
 * an element or one with no alpha ends its branch.
 */
#include "platform/canvas/tree_painter.h"

#include "platform/canvas/visuals.h"

namespace vandrel {
namespace {

Mat4 ScaleAbout(Vec2 centre, float scale) {
  Mat4 matrix(scale);
  // Maps p to p * scale + centre * (1 - scale), which leaves the centre in place. Replacing the
  // column also sets its last entry back to 1.
  matrix[3] = {centre * (1 - scale), 0, 1};
  return matrix;
}

}  // namespace

void TreePainter::Paint(Object& object, Mat4 warp, Wash wash) {
  const Element* element = object.IsActive() ? object.Get<Element>() : nullptr;
  if (!element || element->Alpha <= 0) return;
  wash.Tint.A *= element->Alpha;

  const Control* control = object.Get<Control>();
  // Kept from before the control's own look, so that the ring isn't tinted by a press or a hover.
  const Wash outer_wash = wash;
  if (control) {
    wash.Tint = (wash.Tint * StateTint(*control)).Shaded(control->Brightness);
    if (!control->Interactable) wash.Saturation *= control->Look.DisabledSaturation;
    if (control->IsPressed()) {
      // Scales in window pixels and on the right of the warps from above, so it applies before
      // them.
      warp *= ScaleAbout(element->ScreenRect().Center(), control->Look.PressedScale);
    }
  }

  const Mat4 to_window = warp * object.Matrix();
  const Rect area = element->LocalRect();
  object.Notify([&](Component& component) {
    const auto* visual = dynamic_cast<Visual*>(&component);
    if (!visual || !visual->IsRunning()) return;
    if (painter_.Use(to_window, {wash.Tint * visual->Tint, wash.Saturation}))
      visual->Paint(painter_, area);
  });
  // Set again, as the visuals have left their own tints on the painter.
  if (!painter_.Use(to_window, outer_wash)) return;

  if (control && control == focused_ && control->Look.FocusRing) {
    const float gap = control->Look.FocusRingGap;
    painter_.DrawPlate(*control->Look.FocusRing, {area.Min - gap, area.Max + gap});
  }

  // Opened after the object's own drawing, so that clipping its children doesn't cut its shadow or
  // ring.
  CanvasPainter::Clip clip(painter_);
  if (element->ClipsChildren) clip.KeepInside(area, element->ClipRadius);
  for (Object* child : object.Children()) Paint(*child, warp, wash);
}

Color TreePainter::StateTint(const Control& control) const {
  // The order matters: a disabled control shows no press or hover, and a press hides the hover.
  if (!control.Interactable) return control.Look.Disabled;
  if (control.IsPressed()) return control.Look.Pressed;
  return &control == focused_ || &control.Owner() == hovered_ ? control.Look.Hovered : kWhite;
}

}  // namespace vandrel
