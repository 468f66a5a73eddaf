#pragma once

#include <string>
#include <vector>

#include "missions/mission_script.h"
#include "ui/hud/map_gui.h"

namespace vandrel {

class ClignoteMesh;
class HelicopterPhysics;
class WeaponSystem;

/// What the missions flown with the rocket pod share: the fire button, the alarm, and the helipad
/// in the end zone (DestinationPos) that they end on once every target is down.
class DemolitionMission : public MissionScript {
 public:
  Ref<WeaponSystem> myRockets;
  Ref<ClignoteMesh> myHelipadWarn;
  Ref<AudioSource> audioAlert;  ///< optional

  int DestroyObjects = 0;
  int RocketMissed = 0;
  std::string msgOK;
  std::string msg10 = "Mission <color=lime>completed !</color>";

  /// Pressed or released alike, it fires; the pod itself waits out its cooldown.
  virtual void OnActionBT(bool on);
  void EventRocketsMissed();

  void OnDisable() override;

 protected:
  static HelicopterPhysics& Heli();

  /// The targets laid out under the script's object; the map points at the first.
  template <class Target>
  void GatherTargets(std::vector<Ref<Target>>& targets) {
    targets.clear();
    for (Target* each : Owner().GetAllBelow<Target>()) targets.emplace_back(*each);
    Map().SetDesitination(targets.front()->Owner());
  }
  /// The fire group, with its button on; the end zone waits hidden.
  void ArmRockets(bool shown);
  /// Every target is down: the helipad blinks, and the map points at it.
  void SendToHelipad();
  /// Standing on its skids inside the end zone.
  bool HasLanded() const;
  /// The win, `got` being what the dialog counts.
  void Win(int got, int stars);
  /// Three below the third star's threshold, two below the second's, else one.
  int StarsForMisses() const;
  /// Once the player's vehicle first moves off.
  bool HasMoved() const;

  /// "Rockets Missed : 0", in its colours.
  virtual void ShowMisses() const;

  void OnFinished(bool won) override;
};

}  // namespace vandrel
