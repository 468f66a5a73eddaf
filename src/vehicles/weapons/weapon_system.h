#pragma once

#include <array>
#include <vector>

#include "platform/scene.h"

namespace vandrel {

/// Something that rockets can home on.
class RocketTarget : public Component {
 public:
  bool isDead = false;
  Ref<Object> Aim;  ///< the point that rockets home on; its own object's origin if none
};

/// The rocket pod. It hangs below the player's helicopter, shows a sight ahead of it and fires its
/// four rockets one at a time.
class WeaponSystem : public Component {
 public:
  std::array<Ref<Object>, 4> Loaded;  ///< the rockets as they hang there, in the order of firing
  Template RocketT;                   ///< its root carries a Rocket
  Ref<Object> ViseurPos;              ///< the sight
  float CareInclinaison = 1;          ///< the share of the helicopter's pitch that the aim follows

  /// Each rocket is sent after the nearest of these that is alive.
  std::vector<Ref<RocketTarget>> Targets;
  Ref<Object> currentTarget;   ///< the last one chosen, or else a fixed one
  Vec2 Seeking{0.07f, 0.06f};  ///< the rockets' VitesseChercheuseX and Y

  Event<> SetEventRocketMissed;

  /// Does nothing until two seconds after the last launch.
  void Launch();
  void RocketsMissed() const { SetEventRocketMissed.Raise(); }
  void Reload();

  void OnFrame() override;

 private:
  void ChooseTarget();

  size_t currentM = 0;
  float timeBeforeLaunch = 0;
};

}  // namespace vandrel
