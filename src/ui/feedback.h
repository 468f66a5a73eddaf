#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"

// What every screen does alike.

namespace vandrel {

void PlayClick();

/// Skipped when the scene has no ToastManager.
void ShowToast(const std::string& message);

/// Stops the game's clock and its sound, or lets them go on as the sound option allows.
void FreezeGame(bool frozen);

/// Which clock a count runs on: the game's, or the real one for screens that work in a pause.
enum class Clock { Game, Real };

/// Counts from one number to another over about 1.7 s, a step before each showing, so that the
/// first frame already shows more than `from`.
Routine CountUp(int from, int to, std::function<void(int)> show, Clock clock);

/// A screen's header.
struct Balances {
  Ref<Label> txtStarsMenu, txtCashMenu;

  void Show(int coins) const;
  /// Counts from an earlier balance to the present one.
  Routine CountFrom(int coins, Clock clock) const;
};

struct StarRow {
  std::array<Ref<Image>, 3> Stars;

  void Light(int count) const;
};

/// "LOADING", with dots that come and go, until the wait is over.
class LoadingLabel {
 public:
  static constexpr float kWait = 3.8f;

  /// Returns whether the wait is over.
  bool Advance(Label& label);
  void Restart(float seconds_in = 0) { seconds_ = seconds_in; }

 private:
  float seconds_ = 0;
};

/// Degrees by which an arrow that points up must turn to point at `place` from `from`, as the chase
/// camera sees it.
float ArrowAngle(Vec3 from, Vec3 place);

}  // namespace vandrel
