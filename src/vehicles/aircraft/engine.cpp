/*
 * Runs the engine's spool, and the sounds, smoke, flames and gauge that go with it. The button and
 * SetEngine only set a goal; OnFrame moves the spool after it, and raises the goal while the
 * button is held. Letting go either catches the engine through SetEngine or lets the spool fall
 * back. The aeroplane also calls SetEngine directly when it is boarded or left.
 */
#include "vehicles/aircraft/engine.h"

#include "player/control_manager.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/cockpit/tool_engine.h"

namespace vandrel {

void Engine::OnWake() {
  aircraft = Owner().Get<AircraftPhysics>();
  initVolumeStart = aircraft->AudioStartProp->Volume;
  for (EngineParticleSystem& smoke : ParticleSmoke) smoke.Set(*this, 0);
}

void Engine::OnFrame() {
  const float dt = Time::Delta();
  SmokeContainter->SetActive(Config::Quality >= QualityMedium);

  if (isStarting) {
    AudioSource& sound = *aircraft->AudioStartProp;
    // Near its end the start sound jumps back, by default from 90% to 60% of its length, so it
    // lasts as long as the button is held.
    if (sound.PlayTime() > 0.9f * sound.Clip.Length()) {
      sound.SetPlayTime(audioStartReloop * sound.Clip.Length());
    }
    // By default the goal climbs by 0.5 a second and passes the 0.7 needed after 1.4 s. The spool
    // lags behind it, so the button must be held a little longer than that.
    goalStarting = MoveTowards(goalStarting, 1, dt / maxTimeToStart);
  }
  if (!EngineOn && aircraft->AudioLoopProp->IsPlaying()) WindDownSound();

  currentStarting =
      Utils::LerpFollowMaxStep(currentStarting, goalStarting, 3 * dt, 1.5f * dt / maxTimeToStart);
  // The follower slows as it closes in, so the last thousandth is snapped shut.
  if (std::abs(currentStarting - goalStarting) <= 0.001f) currentStarting = goalStarting;

  fAiguille = Lerp(fAiguille, std::max(currentStarting, aircraft->currentThrustCmd), 2 * dt);
  if (aircraft->IsDriven()) {
    // The needle swings from 110 degrees at 0 to -90 at 1; a spool of 0.7 puts it at -30.
    Config::MyControl->myEngineTool->rectAiguille->SetLocalEuler({0, 0, 110 - 200 * fAiguille});
  }
}

// Parking comes before the wind-down has ended, and would leave it humming for good.
void Engine::OnDisable() {
  if (aircraft->AudioLoopProp) aircraft->AudioLoopProp->Stop();
}

void Engine::WindDownSound() {
  AudioSource& sound = *aircraft->AudioLoopProp;
  // The values kept at switch-off are the ceilings, so the sound never rises as it dies. The
  // volume passes 0.01, and the sound stops, at a spool of about 0.007.
  sound.Pitch = Clamp(1.4f * currentStarting, 0.4f, initPitchIdle);
  sound.Volume = Clamp(1.4f * currentStarting, 0, initVolumeIdle);
  if (sound.Volume < 0.01f) sound.Stop();
}

void Engine::OnClickStartEngine(bool on) {
  isStarting = on;
  if (on) return Crank();
  if (currentStarting >= seuilRatioToStart && !isFailure) return SetEngine(true, false);

  FadeStartSound();
  goalStarting = 0;
  FadeSmokeOut();
}

void Engine::OnClickStopEngine(bool on) {
  if (on) SetEngine(false, false);
}

void Engine::Crank() {
  // A fade left over from the last attempt would go on lowering the volume that is restored below.
  Stop(fadeSoundStart);
  AudioSource& sound = *aircraft->AudioStartProp;
  sound.Stop();
  sound.Volume = initVolumeStart;
  sound.Play();
  aircraft->AudioLoopProp->Stop();
  // A restart carries on from the present spool, or from the throttle command if that is higher,
  // instead of from zero.
  goalStarting = std::max(currentStarting, aircraft->currentThrustCmd);
  for (EngineParticleSystem& smoke : ParticleSmoke) {
    smoke.FadeIn(*this, maxTimeToStart * seuilRatioToStart, maxParticleSmoke);
  }
}

void Engine::SetEngine(bool on, bool init) {
  EngineOn = on;
  aircraft->SetFastProp(on);
  goalStarting = on ? seuilRatioToStart : 0;
  if (init) fAiguille = currentStarting = goalStarting;

  if (on) {
    FadeStartSound();
    aircraft->AudioLoopProp->Play();
    if (init) {
      for (EngineParticleSystem& smoke : ParticleSmoke) smoke.Set(*this, maxParticleSmoke);
    }
  } else {
    // These must be read before WindDownSound starts to change them.
    initPitchIdle = aircraft->AudioLoopProp->Pitch;
    initVolumeIdle = aircraft->AudioLoopProp->Volume;
    FadeSmokeOut();
  }

  // Every aeroplane in the world shares the one panel.
  if (aircraft->IsDriven()) {
    Config::MyControl->myEngineTool->goBTStart->SetActive(!on);
    Config::MyControl->myEngineTool->goBTStop->SetActive(on);
  }

  if (TextureFireEngine.empty()) return;
  // Two flame routines at once would fight over the same scales.
  Stop(flame_);
  if (on || IsRunning()) {
    flame_ = Start(Flame(on));
  } else {
    SetFlames(0);
  }
}

void Engine::FadeStartSound() {
  Stop(fadeSoundStart);
  fadeSoundStart = Start(Utils::AudioFadeOut(aircraft->AudioStartProp, 0.8f));
}

void Engine::FadeSmokeOut() {
  for (EngineParticleSystem& smoke : ParticleSmoke) {
    smoke.FadeOut(*this, maxTimeToStart * currentStarting, maxParticleSmoke);
  }
}

void Engine::SetFlames(float scale) {
  for (const Ref<Object>& flame : TextureFireEngine) {
    if (!flame) continue;
    flame->SetLocalScale(Vec3(scale));
    flame->SetActive(scale > 0);
  }
}

Routine Engine::Flame(bool grow) {
  const Ref<Object> first = TextureFireEngine.front();
  const float goal = grow ? 1 : 0;
  // It starts from the first flame's present size, so a reversal does not jump. Growing from
  // nothing takes half a second and dying a full one. MoveTowards lands exactly on the goal, which
  // lets the loop end.
  for (float scale = first ? first->LocalScale().x : goal; scale != goal;) {
    scale = MoveTowards(scale, goal, (grow ? 2 : 1) * Time::Delta());
    SetFlames(scale);
    co_await NextFrame();
  }
  SetFlames(goal);
}

}  // namespace vandrel
