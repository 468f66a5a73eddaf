#pragma once

#include <functional>
#include <string>

#include "core/config.h"

namespace vandrel {

class Checklist;
class CheckOne;
class MapGui;
class MissionGui;

/// What every mission's script does alike. It sits on the mission's template, starts when the
/// briefing's GO is pressed, and applies its rules each frame of play until it has won or lost.
/// Props report to it through events that content binds.
///
/// A script leaves empty whichever of the references it has no use for.
class MissionScript : public Component {
 public:
  Ref<Object> DestinationPos;  ///< on the map from the start, or else after the last ring
  Ref<Object> Star1Pos, Star2Pos;
  Ref<CheckOne> FirstCheck;
  Ref<Checklist> myCheckList;
  Ref<Object> WinSpawnCharacter;  ///< what the player faces on getting out after the win

  bool isFinnished = false;
  bool isMissionOK = false;  ///< the task is done, and only the landing is left
  bool IsInEndTrigger = false;
  int NbStars = 0;
  Ref<CheckOne> CurrentCheck;  ///< the ring to pass now

  void ValidCheckpoint();
  virtual void MissCheckpoint();
  void EventEndMission(bool yes) { IsInEndTrigger = yes; }
  void EventGetStar();
  void EventGetStar2();

  void OnFrame() final;

 protected:
  enum class Verdict { AtOnce, Delayed };  ///< when the lost dialog opens

  /// After the map, the first ring and the checklist have been set going.
  virtual void StartMission() {}
  virtual Routine MessageInstruction() = 0;
  /// Each frame of play. Return after MissionOK or MissionFAILED.
  virtual void ApplyRules() {}
  /// Each frame from the briefing on, before the start and whatever the step: for easing a
  /// camera or a speed cap.
  virtual void Ease() {}

  virtual void OnRingPassed() {}
  /// By default, sends the player on to DestinationPos.
  virtual void OnLastRing();
  /// At the start and with each bonus star. By default it writes the first score line.
  virtual void ShowStars();
  /// Once, on a win and on any loss, a crash included: stop warnings and release tools here.
  virtual void OnFinished(bool /*won*/) {}

  /// Wins with that many stars; the dialog follows after `delay` seconds. The bonus stars and the
  /// checklist go into the results by themselves, so a script writes its own results afterwards.
  void MissionOK(const std::string& text, int stars, float delay);
  void MissionFAILED(std::string explanation, Verdict verdict = Verdict::AtOnce);

  /// Whether rules and hooks may act.
  bool IsPlaying() const { return !isFinnished && Config::Step == StepPlaying; }
  bool IsChecklistDone() const;
  /// Three for both bonus stars, and otherwise one.
  int StarsForBoth() const { return NbStars > 1 ? 3 : 1; }

  /// With `seconds` 0 the text stays until the next.
  static void Say(const std::string& text, float seconds = 0);
  /// Polls twice a second.
  static Routine Until(std::function<bool()> condition);
  static Routine UntilWithin(float metres_of_destination);

  static MissionGui& Hud();
  static MapGui& Map();
  static ControlManager& Controls() { return *Config::MyControl; }
  static Vandrel& World() { return *Config::MyVandrel; }

  bool PlaysSuccessSound = true;
  bool StopsVehicleOnSuccess = true;  ///< otherwise only its inputs are zeroed

 private:
  void Begin();
  void ActivateRing(Ref<CheckOne> ring);
  void TakeStar();
  void Finish(bool won);
  void ShowWin();

  bool onceStartMission = false;
};

/// "Star Collected : 0 / 1" or "Stars Collected : 1 / 2", in its colours.
std::string StarsCollectedLine(int taken, int out_of);

}  // namespace vandrel
