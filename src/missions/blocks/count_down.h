#pragma once

#include <array>

#include "platform/audio.h"

namespace vandrel {

/// "3, 2, 1, GO", ending 3.5 s after it appears. Its object has the Label, the AudioSource and an
/// Animator with the trigger "Active".
class CountDown : public Component {
 public:
  AudioClip audioCount3, audioCount0;  ///< for the numbers, and for GO
  std::array<Color, 4> allColor;

  void OnWake() override;
  void OnStart() override { Start(Count()); }

 private:
  Routine Count();
};

}  // namespace vandrel
