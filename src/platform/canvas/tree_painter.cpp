#include "platform/canvas/tree_painter.h"

#include "platform/canvas/visuals.h"

namespace vandrel {
namespace {

Mat4 ScaleAbout(Vec2 centre, float scale) {
  Mat4 matrix(scale);
  matrix[3] = {centre * (1 - scale), 0, 1};
  return matrix;
}

}  // namespace

void TreePainter::Paint(Object& object, Mat4 warp, Color tint) {
  const Element* element = object.IsActive() ? object.Get<Element>() : nullptr;
  if (!element || element->Alpha <= 0) return;
  tint.A *= element->Alpha;

  const Control* control = object.Get<Control>();
  const Color outer_tint = tint;
  if (control) {
    tint = (tint * StateTint(*control)).Shaded(control->Brightness);
    if (control->IsPressed()) {
      warp *= ScaleAbout(element->ScreenRect().Center(), control->Look.PressedScale);
    }
  }

  const Mat4 to_window = warp * object.Matrix();
  const Rect area = element->LocalRect();
  object.Notify([&](Component& component) {
    const auto* visual = dynamic_cast<Visual*>(&component);
    if (!visual || !visual->IsRunning()) return;
    if (painter_.Use(to_window, tint * visual->Tint)) visual->Paint(painter_, area);
  });
  if (!painter_.Use(to_window, outer_tint)) return;

  if (control && control == focused_ && control->Look.FocusRing) {
    const float gap = control->Look.FocusRingGap;
    painter_.DrawPlate(*control->Look.FocusRing, {area.Min - gap, area.Max + gap});
  }

  CanvasPainter::Clip clip(painter_);
  if (element->ClipsChildren) clip.KeepInside(area, element->ClipRadius);
  for (Object* child : object.Children()) Paint(*child, warp, tint);
}

Color TreePainter::StateTint(const Control& control) const {
  if (!control.Interactable) return control.Look.Disabled;
  if (control.IsPressed()) return control.Look.Pressed;
  return &control == focused_ || &control.Owner() == hovered_ ? control.Look.Hovered : kWhite;
}

}  // namespace vandrel
