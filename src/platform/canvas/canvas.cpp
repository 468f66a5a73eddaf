/*
 * Fits a screen's root to the window. The root element gets the window's size in design units and
 * its object gets the scale, so that the two multiplied give window pixels again. CanvasSystem
 * calls FitWindow again when the window differs from the size last fitted.
 */
#include "platform/canvas/canvas.h"

#include "platform/application.h"
#include "platform/canvas/canvas_system.h"

namespace vandrel {
namespace {

/// Ahead of the game's components, which measure their elements as they wake.
constexpr int kWakeOrder = -10'000;

Vec2 WindowSize() { return glm::max(Application::Get().ScreenSize, 1); }

float NaturalScale() {
  // At zoom 1, a 2560 by 1080 window has room for 2 by 1.5, so the scale is 1.5 and the root about
  // 1707 by 720 units.
  const Vec2 room = WindowSize() / Canvas::kDesignSize;
  return std::min(room.x, room.y);
}

}  // namespace

Canvas::Canvas() { SetOrder(kWakeOrder); }

float Canvas::ScaleFactor() const { return NaturalScale() * zoom_; }

void Canvas::SetScaleFactor(float factor) {
  zoom_ = factor / NaturalScale();
  FitWindow();
}

Object* Canvas::Selected() { return Runtime::Get<CanvasSystem>().Selected(); }

Object* Canvas::Focused() {
  Control* focus = Runtime::Get<CanvasSystem>().Focus();
  return focus ? &focus->Owner() : nullptr;
}

Object* Canvas::ObjectAt(Vec2 pixel) { return Runtime::Get<CanvasSystem>().ObjectAt(pixel); }

void Canvas::OnWake() {
  Runtime::Get<CanvasSystem>().Add(*this);
  FitWindow();
}

void Canvas::FitWindow() {
  fitted_window_ = WindowSize();
  const Ref<Element> element = Owner().Get<Element>();
  element->Place(Anchoring::Centred(fitted_window_ / ScaleFactor()));
  Owner().SetLocalScale(Vec3(ScaleFactor()));
  Owner().SetPosition({fitted_window_ / 2.0f, 0});
  // Comes last, so that listeners measure the new layout.
  Resized.Raise();
}

}  // namespace vandrel
