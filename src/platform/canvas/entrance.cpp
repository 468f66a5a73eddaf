/*
 * Raises the element's alpha and its object's scale frame by frame, quickly at first and slowing
 * towards the end.
 */
#include "platform/canvas/entrance.h"

namespace vandrel {

Routine Entrance::Play() {
  const Ref<Element> element = Owner().Get<Element>();
  for (float t = 0;; t = std::min(t + Time::RealDelta() / Duration, 1.0f)) {
    const float eased = 1 - (1 - t) * (1 - t);
    element->Alpha = eased;
    Owner().SetLocalScale(Vec3(Lerp(FromScale, 1, eased)));
    // The clamp makes t land on exactly 1, after the final values are set.
    if (t == 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace vandrel
