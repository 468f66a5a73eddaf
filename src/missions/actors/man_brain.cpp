/*
 * Walks a character along linked CheckPoints by turning and moving its object directly each frame.
 * SetGoalAndGo places it on the start and aims at the next node; OnFrame follows the links until
 * SetStop clears the goal.
 */
#include "missions/actors/man_brain.h"

#include "core/param2_point.h"
#include "platform/animation.h"

namespace vandrel {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void ManBrain::SetGoalAndGo(const CheckPoint& startGoal, bool hideAtDest) {
  Owner().SetPose(startGoal.Owner().WorldPose());
  HideAtDestination = hideAtDest;
  ShowCharacter(true);
  myAnim->CrossFade("Walk", kFadeSeconds);
  CurrentGoal = startGoal.NextGoal;
  speedForward01 = speedTurn01 = 0;
}

void ManBrain::SetStop() {
  CurrentGoal = nullptr;
  myAnim->CrossFade("Idle", kFadeSeconds);
  if (HideAtDestination) ShowCharacter(false);
}

void ManBrain::ShowCharacter(bool yes) { myAnim->Owner().SetActive(yes); }

void ManBrain::OnFrame() {
  if (!CurrentGoal) return;
  const float dt = Time::Delta();
  Object& walker = Owner();
  Param2Point way;
  way.calculParam(walker.Position(), CurrentGoal->Owner().Position(), walker.Euler().y);

  // The walker slows on approach: at 0.5 from the goal the speed eases toward 0.7, and beyond
  // about 0.71 toward full.
  speedForward01 = Lerp(speedForward01, Clamp01(1.4f * way.distanceXZ), 4 * dt);
  speedTurn01 = Lerp(speedTurn01, Clamp(way.angleXZ / 35, -1, 1), 4 * dt);
  walker.SetRotation(AngleAxis(speedTurn01 * dt * MAXTURN, kUp) * walker.Rotation());
  walker.SetPosition(walker.Position() + walker.Forward() * (speedForward01 * dt * MAXSPEED));
  myAnim->Speed = Clamp(speedForward01, 0.9f, 1);

  // A node with a successor is passed at its own DistanceOK. The last one has none, so the walker
  // goes on to within 0.1 before stopping.
  if (way.distanceXZ < CurrentGoal->DistanceOK && CurrentGoal->NextGoal) {
    CurrentGoal = CurrentGoal->NextGoal;
  } else if (way.distanceXZ < 0.1f) {
    SetStop();
  }
}

}  // namespace vandrel
