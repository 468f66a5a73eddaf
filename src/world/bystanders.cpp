/*
 * Plays phone calls and a death through animation states. A call ends when its booked AnimWaiting
 * runs, so a death first cancels what is booked; ManHurt then plays the death, starts the sinking
 * and raises its event without waiting for the end.
 */
#include "world/bystanders.h"

#include "core/layers.h"
#include "core/utils.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"

namespace vandrel {
namespace {

constexpr float kBlendSeconds = 0.03f;
constexpr float kCallSeconds = 25;

}  // namespace

void Idler::AnimPhone() { Owner().NeedBelow<Animator>().CrossFade("phonelong", kBlendSeconds); }

void Idler::AnimWaiting() { Owner().NeedBelow<Animator>().CrossFade("waiting", kBlendSeconds); }

void ManAnim::OnStart() {
  Owner().NeedBelow<Animator>().Play("phonelong");
  Invoke(&ManAnim::AudioPhone, 1);
  Invoke(&ManAnim::AnimWaiting, kCallSeconds);
}

void ManAnim::AudioPhone() {
  if (auto* voice = Owner().Get<AudioSource>()) voice->Play();
}

void ManAnimMenu::OnWake() {
  if (Utils::nbRandom(4) != 1) return;
  Invoke(&ManAnimMenu::AnimPhone, 2);
  // The call starts at 2 seconds and ends at 27.
  Invoke(&ManAnimMenu::AnimWaiting, 2 + kCallSeconds);
}

void ManHurt::OnTriggerEnter(Collider& other) {
  // isDead keeps the vehicle's other colliders from killing him again.
  if (other.Owner().Layer() != PlayerVehicleLayer || isDead) return;
  isDead = true;
  // Or the end of his phone call would stand him up again.
  if (auto* idler = Owner().GetBelow<Idler>()) idler->CancelInvokes();
  Owner().NeedBelow<Animator>().Play("death");
  Owner().Need<AudioSource>().Play();
  Start(DeathPosition());
  SetEvent.Raise();
}

Routine ManHurt::DeathPosition() {
  // Sinks him 0.8 m at 0.7 m/s, in about 1.1 seconds; the last frame may take him slightly deeper.
  for (float depth_to_go = 0.8f; depth_to_go > 0;) {
    const float sunk = Time::Delta() * 0.7f;
    depth_to_go -= sunk;
    Owner().SetPosition(Owner().Position() - kUp * sunk);
    co_await NextFrame();
  }
}

}  // namespace vandrel
