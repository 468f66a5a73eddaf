#pragma once

#include "platform/render.h"

namespace vandrel {

/// "Blinks" its renderer between a warning colour and white.
class Clignote : public Component {
 public:
  bool isWarning = true;
  Color colorWarn = kWhite;
  float Hz = 1;  ///< seconds for which the warning colour shows

  void setWarning(bool iswarn);

  void OnStart() override;

 private:
  void Blink();
  void Show(Color color);

  bool showing_warning_ = false;
};

/// A target marker, whose renderer is hidden until a mission makes it blink.
class ClignoteMesh : public Component {
 public:
  void startClignote(bool on);

  void OnStart() override;

 private:
  void ClignoteOn();
  void ClignoteOff();
  void Show(bool shown);
};

/// An aircraft's double strobe.
class LightClignotement : public Component {
 public:
  Ref<LensFlare> myLens;

  void OnStart() override;

 private:
  void EnableCollisionLight();
  void DisableCollisionLight() { myLens->Brightness = 0; }
};

/// Pulses between two values for half of each turn, and rests on the first for the other half.
class Pulser : public Component {
 public:
  float Hz = 1;  ///< radians a second

 protected:
  /// Moves on by a frame, and gives the share of the way to the second value.
  float Advance();

 private:
  float phase_ = 0;
};

/// Pulses the colour of its renderer.
class ColorLerp : public Pulser {
 public:
  Color col1, col2;

  void OnWake() override { renderer_ = Owner().Need<MeshRenderer>(); }
  void OnFrame() override;

 private:
  Ref<MeshRenderer> renderer_;
};

/// Pulses the brightness of its flare.
class FlareLerp : public Pulser {
 public:
  float col1 = 0, col2 = 1;

  void OnWake() override { flare_ = Owner().Need<LensFlare>(); }
  void OnFrame() override;

 private:
  Ref<LensFlare> flare_;
};

}  // namespace vandrel
