/*
 * Adjusts and animates screen elements: one component shrinks a canvas that is too tall, another
 * widens an element to make up for it, and two more pulse a colour and play an animation.
 */
#include "ui/ornaments.h"

#include "core/config.h"
#include "core/cos_sin_fast.h"
#include "core/utils.h"
#include "platform/animation.h"
#include "platform/application.h"

namespace vandrel {

void CanvasManagerSize::OnStart() {
  Canvas& canvas = Owner().Need<Canvas>();
  Object& marker = LimitHeight->Owner();
  const float line = canvas.ScaleFactor() * Canvas::kDesignSize.y * maxHeightPourcent;
  marker.SetPosition({marker.Position().x, line, 0});

  const float height = Utils::GetScreenCoordinates(*Etalon).Size().y;
  const float limit = maxHeightPourcent * Application::Get().ScreenSize.y;
  if (height > limit) {
    if (Config::DEBUG) Log::Info("Rescale CanvasControl : {} - {}", height, limit);
    LimitHeight->Tint = {1, 0, 0};
    // With a reference 900 pixels high and a limit of 720, newScale is 1.25, and dividing the
    // canvas scale by it brings the reference back to 720.
    newScale = height / limit;
    canvas.SetScaleFactor(canvas.ScaleFactor() / newScale);
  }
  if (Config::DEBUG) return;
  Etalon->Owner().Destroy();
  marker.Destroy();
}

void CanvasSizeStretch::OnStart() {
  if (!StretchW) return;
  Element& element = Owner().Need<Element>();
  // The canvas was divided by newScale, so multiplying the width by it keeps the width on the
  // display. The height stays shrunk.
  element.SetSize(element.Size() * Vec2(myCanvasSize->newScale, 1));
}

// A turn that is done starts again at 0 rather than carrying its overshoot, as the world's
// pulsing lights do.
void ColorLerpUI::OnFrame() {
  Count += Hz * Time::Delta();
  if (Count > Config::TwoPi) Count = 0;
  image_->Tint = Lerp(col1, col2, CosSinFast::Sine(Count));
}

void BuyWarning::PlayAnim() {
  Animator& animator = Owner().Need<Animator>();
  animator.Speed = 1.5f;
  animator.Play(animName);
}

}  // namespace vandrel
