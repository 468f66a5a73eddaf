#pragma once

#include "platform/scene.h"

namespace vandrel {

class Label;

/// Counts frames, and offers low quality once play has been slow for more than ten seconds in all,
/// at the first moment after that when the player has let go of every control. Its object is named
/// "Fps".
class Fps : public Component {
 public:
  Ref<Label> txtFPS;  ///< shown only to developers

  /// Pauses the game for the offer.
  void ShowCheckFpsDialog();
  void HideCheckFpsDialog();

  /// Low quality until the game is next started: it is not saved.
  void onClick_FpsIncreasePerf();
  void onClick_FpsNo() { HideCheckFpsDialog(); }

  void OnStart() override;
  void OnFrame() override;

 private:
  static bool IsWatching();
  static bool IsPlayerIdle();
  void JudgeSecond();
  void Offer();

  double lastTime = 0;  ///< when this second began, in game time
  int nbFPS = 0;        ///< frames in the second before
  int currentFPS = 0;   ///< frames so far in this one
  int countLowFps = 0;  ///< slow seconds
};

}  // namespace vandrel
