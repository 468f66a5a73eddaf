/*
 * Takes the engine through its states and derives the rotor speed and sound from them. SpeedEngine
 * is the upward acceleration the engine gives, so at Physics::kGravity it just carries the
 * helicopter's weight. The buttons only change the state and start sounds and smoke; Spool then
 * moves SpeedEngine step by step, and TurnRotors turns it into what is seen and heard.
 */
#include "player/control_manager.h"
#include "vehicles/helicopter/heli_rotor_controller.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

void HelicopterPhysics::StartEngine(bool on) {
  // A release, or a press after an engine failure, ends here as a stop.
  if (!on || IsEngineFailure) return StopEngine();
  Config::MyControl->TutoStartHeli->SetActive(false);
  if (GetEngineOn() || IsCrashed) return;

  EngineStatus = Engine_START;
  EnableRotors(true);
  SoundStopEngine->Stop();
  SoundStartEngine->Play();
  for (EngineParticleSystem& smoke : ParticleSmoke) {
    smoke.FadeIn(*this, maxTimeToStart, maxParticleSmoke);
  }
}

void HelicopterPhysics::StopEngine() {
  if (!GetEngineOn()) return;
  EngineStatus = Engine_STOP;
  // The next fall without lift builds up from the start again.
  CountMaxFreefall = 0;
  SetProp(false);
  SoundStartEngine->Stop();
  SoundPale->Stop();
  SoundStopEngine->Play();
  for (EngineParticleSystem& smoke : ParticleSmoke) {
    smoke.FadeOut(*this, maxTimeToStart, maxParticleSmoke);
  }
  SetSparks(false);
}

void HelicopterPhysics::Spool() {
  const float idle = Physics::kGravity * StatusEngineIdlePercent;
  if (EngineStatus == Engine_START) {
    // With gravity at 10 and an idle share of 0.6, idle is 6 and takes 6 / 5 = 1.2 s to reach.
    SpeedEngine = std::min(SpeedEngine + 5 * Time::kStep, idle);
    if (SpeedEngine < idle) return;
    EngineStatus = Engine_READY;
    SoundPale->Play();
    SetProp(!IsOnGround);
  } else if (EngineStatus == Engine_READY && !IsOnGround) {
    // Full lift comes only off the ground: from 6 to 10 at 3 a second takes about 1.3 s.
    SpeedEngine = MoveTowards(SpeedEngine, Physics::kGravity, 3 * Time::kStep);
    if (SpeedEngine >= Physics::kGravity) EngineStatus = Engine_MAX;
  } else if (EngineStatus == Engine_IDLEGROUND && IsOnGround && SpeedEngine > idle) {
    // Settles back to idle after a landing; one that lands still spooling up stays where it is.
    SpeedEngine = std::max(SpeedEngine - 10 * Time::kStep, idle);
  } else if (EngineStatus == Engine_STOP) {
    WindDown(IsOnGround ? 3 : 7);
  }
}

void HelicopterPhysics::WindDown(float per_second) {
  SpeedEngine = MoveTowards(SpeedEngine, 0, per_second * Time::kStep);
  // MoveTowards stops exactly on its target, so the comparison with 0 holds.
  if (SpeedEngine == 0) EngineStatus = Engine_OFF;
}

void HelicopterPhysics::TurnRotors() {
  // Once the engine is off, the control no longer speeds up the rotors.
  const float collective = GetEngineOn() ? forceAltitude : 0;
  SpeedPale = rotatePaleIdle + collective * rotatePaleForce;
  if (EngineStatus != Engine_MAX) {
    // Until full power the rotors cannot outrun the engine: at no collective, with SpeedEngine 5,
    // rotatePaleStart 100 and an idle of 900, they turn at 500.
    SpeedPale = std::min(
        SpeedPale, SpeedEngine * rotatePaleStart + Utils::ZeroSup(collective) * rotatePaleForce);
  }

  for (const auto& rotor : {MainRotorController, MainRotorController2, MainRotorOmbre}) {
    if (rotor) rotor->SetRotarSpeed(SpeedPale);
  }
  if (SubRotorController) SubRotorController->SetRotarSpeed(SpeedPale * rotatePale2Percent);
  // Idle speed without collective plays at pitch 1; slow rotors never sound lower than 0.7.
  SoundPale->Pitch = Clamp(SpeedPale / rotatePaleIdle + 0.2f * collective, 0.7f, 1.4f);
}

void HelicopterPhysics::EnableRotors(bool on) {
  for (const auto& rotor : {MainRotorController, MainRotorController2, SubRotorController}) {
    if (rotor) rotor->SetEnabled(on);
  }
}

void HelicopterPhysics::SetProp(bool fast) {
  for (const Ref<Object>& blur : PropFast) blur->SetActive(fast);
}

}  // namespace vandrel
