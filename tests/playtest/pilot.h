#pragma once

#include <functional>

#include "content/player/controls/control_keys.h"

namespace vandrel {

/// Someone at the controls of the player's vehicle, with a gamepad. Each manoeuvre returns when it
/// is done, with the controls let go, and throws a CaseFailure if it crashes or takes too long.
class Pilot {
 public:
  /// `next_frame` runs the game for one frame.
  explicit Pilot(std::function<void()> next_frame) : next_frame_(std::move(next_frame)) {}
  virtual ~Pilot() = default;

  /// While this holds, every manoeuvre returns at once: a mission that has been won, say.
  std::function<bool()> Interrupted = [] { return false; };

  /// For plans of their own: `steer` is run before each frame until `done` holds.
  void Until(const char* doing, float seconds, const std::function<bool()>& done,
             const std::function<void()>& steer);

  /// With the other controls held as they are.
  void Tap(const KeyPair& button);

 private:
  virtual void LetGo() = 0;

  std::function<void()> next_frame_;
};

/// The height of the highest solid thing at a place, the player's own aside.
float SkylineAt(Vec3 place);

}  // namespace vandrel
