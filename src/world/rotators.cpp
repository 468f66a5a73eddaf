/*
 * Turns objects a little in each frame, in proportion to the frame's time.
 */
#include "world/rotators.h"

#include "core/config.h"
#include "core/cos_sin_fast.h"

namespace vandrel {

void SinRotate::OnFrame() {
  // Wrapping at a full turn keeps the phase small; at 1 radian a second a whole swing takes about
  // 6.3 seconds.
  phase_ = Repeat(phase_ + Time::Delta() * HzX, Config::TwoPi);
  const Vec3 own = Owner().LocalEuler();
  Owner().SetLocalEuler({own.x, middle_ + CosSinFast::Sine(phase_) * DistX, own.z});
}

void Muehlenrad::OnFrame() {
  angle_ = Repeat(angle_ + Time::Delta() * 50, 360);
  Owner().SetLocalEuler({0, 0, angle_});
}

void RotationWheel::OnFrame() {
  Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(speed * Time::Delta(), direction));
}

}  // namespace vandrel
