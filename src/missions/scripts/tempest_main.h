#pragma once

#include "missions/mission_script.h"

namespace vandrel {

class ClignoteMesh;
class Turbulence;
class TurbulenceHeli;

/// A flight through a storm at dusk, in an aeroplane or a helicopter, which ends as soon as the
/// player reaches the end zone.
class TempestMain : public MissionScript {
 public:
  int TotalStars = 1;      ///< bonus stars that the score line counts
  bool LandWater = false;  ///< the end zone lies on water, so the player is brought back after
  bool ReduceTurbulenceRunway = true;  ///< a helicopter is shaken less within 150 m of its goal
  float MaxTurbulence = 2;             ///< the aeroplane's turbulence strength meanwhile
  Ref<Object> TempestFX;               ///< lightning and thunder, shown from the start
  Ref<ClignoteMesh> myHelipadWarn;     ///< optional

  std::string msgGoal =
      "Go fly through the <color=orange>tempest</color>, and land on <color=lime>nuclear "
      "plant</color>";
  std::string msgWarning =
      "Becareful, the weather is very <color=orange>bad</color> ! There is a lot of "
      "<color=red>wind</color> !";
  std::string msgOK = "<color=lime>Great</color>, you are <color=lime>alive</color> !";

  /// Bound to the end zone besides the common hook: being inside it wins, at any speed.
  void EventEndMission(bool yes);

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowStars() override;
  void OnFinished(bool won) override;
  void OnDestroy() override;
  bool IsHelicopter() const;

  float initTurbulence = 1;  ///< the aeroplane's own, given back at the win
  Ref<Turbulence> myTurbulence;
  Ref<TurbulenceHeli> myTurbulenceHeli;
};

}  // namespace vandrel
