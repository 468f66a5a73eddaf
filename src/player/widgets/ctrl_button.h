#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"

namespace vandrel {

using ParameterEvent = Event<bool>;
using ParameterEventInt = Event<int>;
using ParameterEventFloat = Event<float>;

/// An on-screen button with two states. Its object has an Image and, for sounds, an AudioSource.
class TwoStateButton : public Component, public PointerHandler {
 public:
  bool onOff = false;
  Sprite textureOn, textureOff;
  AudioClip audioOn, audioOff;
  ParameterEvent OnClick;

 protected:
  void Show(const Sprite& sprite) const;
  void ShowState() const { Show(onOff ? textureOn : textureOff); }
  void SoundState() const;
};

/// Each press switches it over.
class CtrlButton : public TwoStateButton {
 public:
  Sprite textureDesactivate;
  bool CannotSwitchOn = false;  ///< the player can only switch it off

  /// `fromPC` is the game's doing, which makes no sound and raises no event.
  void SetState(bool on, bool fromPC);
  void SetDesactivateState() const { Show(textureDesactivate); }

  void OnPointerDown(const Pointer&) override { SetState(!onOff, false); }
};

/// On for as long as it is held.
class CtrlButtonPush : public TwoStateButton {
 public:
  /// `fromCPU` makes no sound, but still raises the event.
  void SetState(bool on, bool fromCPU);
  void Reset() { SetState(false, true); }

  void OnPointerDown(const Pointer&) override { SetState(true, false); }
  void OnPointerUp(const Pointer&) override { SetState(false, false); }
};

/// Steps through the driven vehicle's camera positions.
class CtrlButtonCamera : public Component, public PointerHandler {
 public:
  int State = 0;                     ///< 0 is the chase camera
  std::vector<Sprite> textureState;  ///< one for each position
  ParameterEventInt OnClick;

  /// `init` makes no sound and raises no event.
  void SetState(int state, bool init);

  void OnPointerDown(const Pointer&) override { SetState(State + 1, false); }
};

}  // namespace vandrel
