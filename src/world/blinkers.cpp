/*
 * Blinks surfaces and flares in two ways. The first three types run on timers, whose calls show or
 * hide and book what follows; the pulsing ones move a phase on by each frame's time and mix two
 * values by its sine.
 */
#include "world/blinkers.h"

#include "core/config.h"
#include "core/cos_sin_fast.h"

namespace vandrel {
namespace {

/// A blink's pause, against the time for which it shows.
constexpr float kPauseShare = 0.6f;

}  // namespace

void Clignote::OnStart() {
  // A setWarning before the start has already booked a Blink, and a second chain would break the
  // rhythm.
  if (!IsInvoking(&Clignote::Blink)) Blink();
}

void Clignote::setWarning(bool iswarn) {
  isWarning = iswarn;
  // A booked Blink is left to run: it finds isWarning false and ends the chain.
  if (!iswarn) return Show(kWhite);
  CancelInvokes();
  showing_warning_ = false;
  Blink();
}

void Clignote::Blink() {
  if (!isWarning) return;
  showing_warning_ = !showing_warning_;
  Show(showing_warning_ ? colorWarn : kWhite);
  // With Hz at 1, the warning shows for 1 second and white for 0.6.
  Invoke(&Clignote::Blink, showing_warning_ ? Hz : kPauseShare * Hz);
}

void Clignote::Show(Color color) { Owner().Need<MeshRenderer>().OwnSurface().Tint = color; }

void ClignoteMesh::OnStart() {
  // After an early startClignote(true), hiding it here would cut the first blink short.
  if (!IsInvoking(&ClignoteMesh::ClignoteOff)) Show(false);
}

void ClignoteMesh::startClignote(bool on) {
  Show(false);
  CancelInvokes();
  if (on) ClignoteOn();
}

void ClignoteMesh::ClignoteOn() {
  Show(true);
  Invoke(&ClignoteMesh::ClignoteOff, 1);
}

void ClignoteMesh::ClignoteOff() {
  Show(false);
  Invoke(&ClignoteMesh::ClignoteOn, kPauseShare);
}

void ClignoteMesh::Show(bool shown) { Owner().Need<MeshRenderer>().SetEnabled(shown); }

void LightClignotement::OnStart() {
  // Flashes come at 0, 0.3, 2, 2.3 seconds and so on, each 0.1 long.
  for (const float delay : {0.0f, 0.3f})
    InvokeRepeating(&LightClignotement::EnableCollisionLight, delay, 2);
}

void LightClignotement::EnableCollisionLight() {
  myLens->Brightness = 1;
  Invoke(&LightClignotement::DisableCollisionLight, 0.1f);
}

float Pulser::Advance() {
  phase_ += Time::Delta() * Hz;
  if (phase_ > Config::TwoPi) phase_ = 0;
  // The sine's negative half becomes 0, which makes the rest: at Hz 1, about 3.1 seconds of pulse
  // and then 3.1 of rest.
  return Clamp01(CosSinFast::Sine(phase_));
}

void ColorLerp::OnFrame() { renderer_->OwnSurface().Tint = Lerp(col1, col2, Advance()); }

void FlareLerp::OnFrame() { flare_->Brightness = Lerp(col1, col2, Advance()); }

}  // namespace vandrel
