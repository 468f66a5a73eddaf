#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/render.h"

namespace vandrel {

/// Sizes the halo light on its object.
class HaloOne : public Component {
 public:
  /// From 0 for near to 1 for far.
  void SetSize(float s) { Owner().Need<Light>().Range = Lerp(12, 55, s); }
};

/// Swells the halos below it with the camera's distance, so that a runway is found from afar.
class RunwayLight : public Component {
 public:
  float MaxDistance = 1200;  ///< metres over which they grow

  void OnWake() override { halos_ = Owner().GetAllBelow<HaloOne>(); }
  void OnFrame() override;

 private:
  std::vector<HaloOne*> halos_;
  int frame_ = 0;
};

/// Marks one of a Beacon's rings.
class BeaconRing : public Component {};

/// A column of rings that fall for ever.
class Beacon : public Component {
 public:
  float minY = 0;     ///< a ring that falls below this local height...
  float maxY = 0;     ///< ...goes up by this many metres
  float Speed = 200;  ///< m/s

  void OnStart() override { rings_ = Owner().GetAllBelow<BeaconRing>(); }
  void OnFrame() override;

 private:
  std::vector<BeaconRing*> rings_;
};

/// An emergency light bar. Any of its lamps may be missing.
class Gyrophare : public Component {
 public:
  Ref<LensFlare> blue, red, white, blue2, red2, white2;
  float MaxBright = 6;
  bool isActive = false;  ///< as last set

  void SetActive(bool yes);

  void OnFrame() override;

 private:
  float phase_ = 0;
};

/// Plays one of its sounds on its object's audio source, alike everywhere.
class Siren : public Component {
 public:
  std::vector<AudioClip> a;

  void Play();
  void Stop() { Source().Stop(); }

  void OnStart() override;

 private:
  AudioSource& Source() const { return Owner().Need<AudioSource>(); }
};

}  // namespace vandrel
