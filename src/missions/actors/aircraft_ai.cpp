/*
 * Steers an object from node to node by setting its pose directly. Each step, OnStep calls moveGo
 * to turn, bank and advance, then uses the returned distance to decide whether to switch to the
 * next node or stop. The smoothed 0 to 1 factors carry over between steps, and SetGoalAndGo resets
 * them.
 */
#include "missions/actors/aircraft_ai.h"

#include "core/config.h"
#include "core/param2_point.h"
#include "platform/animation.h"

namespace vandrel {
namespace {

constexpr float kFullTurnAngle = 35;  // degrees off its goal at which it turns hardest

}  // namespace

void AircraftAI::SetGoalAndGo(const CheckPoint& startGoal) {
  // The start node supplies just the pose; the first goal is the one after it, and without one the
  // aircraft stays put.
  Owner().SetPose(startGoal.Owner().WorldPose());
  CurrentGoal = startGoal.NextGoal;
  speedForward01 = speedTurn01 = speedRoll01 = 0;
}

void AircraftAI::SetStop() { CurrentGoal = nullptr; }

void AircraftAI::OnStep() {
  if (Config::MissionStep != MissionRunning && audioEngine) audioEngine->Stop();
  if (!CurrentGoal) return;

  const CheckPoint& goal = *CurrentGoal;
  const float distance = moveGo(goal.Owner().Position());
  // The distance ignores height and was measured before this step's move. The last node has no
  // successor, so it is approached to within 0.5 m instead of DistanceOK.
  if (distance < goal.DistanceOK && goal.NextGoal) {
    if (goal.LandingGear != CheckPoint::Gear::Keep)
      GearOnOff(goal.LandingGear == CheckPoint::Gear::Down);
    if (goal.FollowStop) SetStopFollowEvent.Raise();
    CurrentGoal = goal.NextGoal;
  } else if (distance < 0.5f) {
    SetStop();
  }
}

float AircraftAI::moveGo(Vec3 goal) {
  const float dt = Time::Delta();
  Object& body = Owner();
  Param2Point way;
  way.calculParam(body.Position(), goal, body.Euler().y);

  const Quat towards = LookRotation(way.vDiff);
  const float turn_needed = Angle(body.Rotation(), towards) / kFullTurnAngle;
  // The cap eases the turn out near the goal: 7 degrees off limits the factor to 0.2, while 35 or
  // more allows 1.
  speedTurn01 = std::min(Lerp(speedTurn01, Clamp01(turn_needed), ACCTURN * dt), turn_needed);
  speedRoll01 = Lerp(speedRoll01, Clamp(way.angleXZ / kFullTurnAngle, -1, 1), ACCROLL * dt);
  if (!isDead) {
    const Vec3 angles =
        ToEuler(RotateTowards(body.Rotation(), towards, speedTurn01 * MAXTURN * dt));
    // The roll comes from the turn still to make, not from the rotation: 17.5 degrees to the right
    // leads towards a roll of -15.
    body.SetEuler({angles.x, angles.y, -30 * speedRoll01});
  }

  // Slowing down applies to the last node alone; nodes on the way are passed at speed.
  const bool arriving = way.distanceXZ < LANDDISTANCE && !CurrentGoal->NextGoal;
  speedForward01 = arriving ? Lerp(speedForward01, 0, LANDSPEED * dt)
                            : Lerp(speedForward01, 1, TAKEOFFSPEED * dt);
  Vec3 move = body.Forward() * (Speed() * dt);
  if (isDead) move.y = 0;
  body.SetPosition(body.Position() + move);
  return way.distanceXZ;
}

void AircraftAI::GearOnOff(bool down) {
  // The new state is stored even without an animator, and a repeated request does nothing.
  if (std::exchange(GearON, down) == down || !AnimGear) return;
  AnimGear->SetFloat("SpeedGear", down ? 1 : -1);
  // Continues from the current progress, so a change halfway through does not jump; with no state
  // playing it starts from 1.
  AnimGear->Play("GearOn", AnimGear->State().empty() ? 1 : AnimGear->Progress());
}

}  // namespace vandrel
