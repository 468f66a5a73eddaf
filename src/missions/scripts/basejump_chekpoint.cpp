/*
 * Guides a base jump along two strands: a routine that follows the character's status to time the
 * messages, and rules that judge the landing. Between the fall and the opening of the paraglider
 * the routine freezes the body, and the finish handler lets go of it in case the mission ends in
 * between. The strands meet in isMissionOK, which the last message waits for and the win requires.
 */
#include "missions/scripts/basejump_chekpoint.h"

#include "player/character/character.h"
#include "player/control_manager.h"
#include "ui/hud/mission_gui.h"
#include "world/blinkers.h"

namespace vandrel {
namespace {

using Status = Character::StatusEnum;

// Polls once a frame, and returns without waiting if the status is already in force.
Routine UntilStatus(Status status) {
  while (Character::CurrentStatus() != status) co_await NextFrame();
}

}  // namespace

void BasejumpChekpoint::StartMission() {
  Character& jumper = *Config::MyCharacter;
  jumper.ForcePositionRotation(StartPos->Position(), StartPos->Forward());
  jumper.SetDragGlider(3);
  jumper.SetDragFall({1.5f, 1.1f});
  isMissionOK = false;
}

Routine BasejumpChekpoint::MessageInstruction() {
  Say(msg1, 6);
  co_await UntilStatus(Status::Fall);
  Say(msg2);
  // A kinematic body is not moved by gravity, so the player can take any time to open the
  // paraglider.
  Hold(true);
  Controls().TutoParaglider->SetActive(true);
  co_await UntilStatus(Status::Paraglider);
  Hold(false);
  Controls().TutoParaglider->SetActive(false);
  Say(msg3, 6);
  co_await Until([this] { return isMissionOK; });
  Say(msg4);
}

void BasejumpChekpoint::Hold(bool held) {
  if (const Ref<Character>& jumper = Config::MyCharacter) jumper->body->SetKinematic(held);
}

void BasejumpChekpoint::ApplyRules() {
  if (isMissionOK && IsInEndTrigger && Character::CurrentStatus() == Status::Ground) {
    // Landing alone gives one star and at most two collected ones add to it: 0, 1 and 5 collected
    // give 1, 2 and 3.
    MissionOK(msgOK, 1 + std::min(NbStars, 2), 2.5f);
  }
}

// Passing the last ring only opens the pad: the landing ends the mission.
void BasejumpChekpoint::OnLastRing() {
  MissionScript::OnLastRing();
  myHelipadWarn->startClignote(true);
}

void BasejumpChekpoint::ShowStars() {
  Hud().SetScore(fmt::format("Star Collected : <color={}>{} / 2</color>",
                             NbStars > 0 ? "lime" : "orange", NbStars));
}

void BasejumpChekpoint::OnFinished(bool /*won*/) {
  myHelipadWarn->startClignote(false);
  Hold(false);
}

}  // namespace vandrel
