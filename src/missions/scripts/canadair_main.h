#pragma once

#include <vector>

#include "missions/scripts/helicopter_mission.h"
#include "platform/audio.h"

namespace vandrel {

class Bucket;
class CanadairFire;

/// Fire fighting with a bucket slung under the helicopter: fill it in the lake, put two fires out,
/// and land on the helipad.
class CanadairMain : public SlungToolMission {
 public:
  int nbFireExtinguish = 0;
  int Step = 0;                 ///< no rule reads it
  bool onceHelpOnFire = false;  ///< the hint for the water button has been shown
  Ref<Bucket> myBucket;
  std::vector<Ref<CanadairFire>> allChildren;
  Ref<AudioSource> audioHelp;  ///< optional: a call for help as the helicopter nears the fires
  int TotalFireExtinguish = 0;
  std::string msg1 =
      "The <color=lime>Church</color> is in fire ! Help to extinguish the <color=red>Fire</color>.";

  void EventSlowOut() override;
  void EventGetOneMoreFire();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowStars() override;
  void OnActionBT(bool on) override;
  void OnFinished(bool won) override;

  std::string CountLine() const;
};

}  // namespace vandrel
