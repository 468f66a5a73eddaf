#pragma once

#include <functional>

#include "platform/canvas.h"
#include "services/first_instance.h"

namespace vandrel {

/// Stands in for a reward video where there are no adverts: it says so, and counts down on real
/// time until the reward is earned or the player cancels.
class RewardPanel : public FirstInstance<RewardPanel> {
 public:
  static constexpr float kDuration = 5;

  Ref<Object> Dialog;
  Ref<Label> SecondsLeft;
  Ref<Image> Dial;

  /// With no panel, or a busy one, `done` hears at once that nothing was watched.
  static void Play(std::function<void(bool watched)> done);
  void Cancel() { Finish(false); }

 private:
  Routine CountDown();
  void Finish(bool watched);

  std::function<void(bool)> done_;
};

}  // namespace vandrel
