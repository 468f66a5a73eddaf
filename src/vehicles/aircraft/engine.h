#pragma once

#include <vector>

#include "vehicles/effects/engine_particle_system.h"

namespace vandrel {

class AircraftPhysics;

/// An aeroplane's engine, with its sounds, smoke, flames and gauge. It starts when its button has
/// been held long enough to spool it up.
class Engine : public Component {
 public:
  Engine() { SetOrder(-1); }  // the aeroplane switches it off as it wakes

  float maxTimeToStart = 2;        ///< seconds of holding to a full spool
  float seuilRatioToStart = 0.7f;  ///< the spool that it needs to catch, and keeps while it runs
  float audioStartReloop = 0.6f;   ///< how far into the start sound its loop begins
  Ref<Object> SmokeContainter;
  std::vector<EngineParticleSystem> ParticleSmoke;
  float maxParticleSmoke = 120;
  std::vector<Ref<Object>> TextureFireEngine;  ///< exhaust flames, built at scale 0

  bool EngineOn = false;
  bool isFailure = false;     ///< it turns over, but never catches
  float currentStarting = 0;  ///< the spool, 0 to 1

  /// The start button, pressed or released.
  void OnClickStartEngine(bool on);
  void OnClickStopEngine(bool on);

  /// `init` skips the spooling up or down.
  void SetEngine(bool on, bool init);

  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Crank();
  void FadeStartSound();
  void FadeSmokeOut();
  void WindDownSound();
  void SetFlames(float scale);
  Routine Flame(bool grow);

  Ref<AircraftPhysics> aircraft;
  bool isStarting = false;
  float goalStarting = 0;
  float initVolumeStart = 0;
  float initPitchIdle = 0, initVolumeIdle = 0;  ///< of the running sound when it was switched off
  float fAiguille = 0;                          ///< the gauge's needle, 0 to 1
  RoutineId fadeSoundStart{};
  RoutineId flame_{};
};

}  // namespace vandrel
