/*
 * Plays the passenger missions with an aeroplane, and ties each plan to a script name. A winning
 * plan departs, steers by stars, rings, a leader or a holding point, takes its picture on the way
 * and comes down at the finish. A blunder flies or taxis into one particular loss. None of them
 * reads the result dialog: the caller awaits it after the plan returns.
 */
#include "content/missions/spots.h"
#include "missions/actors/aircraft_ai.h"
#include "missions/blocks/rings.h"
#include "missions/scripts/follow_me.h"
#include "missions/scripts/traffic.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/missions/aeroplane_legs.h"
#include "playtest/missions/plans.h"
#include "playtest/runner.h"

namespace vandrel {
namespace {

Vec3 Here() { return FlownAeroplane().Owner().Position(); }

void CollectStarsAndLand(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  const MissionScript& script = run.Script();
  // With a first star, the picture is taken on the way to it, before flying through; without one,
  // straight after departure.
  if (script.Star1Pos) pilot.FlyTo(script.Star1Pos->Position(), {0.8f, 0}, 150);
  run.Photograph();
  FlyThrough(pilot, script.Star1Pos);
  FlyThrough(pilot, script.Star2Pos);
  Arrive(run, pilot);
}

void FlyRings(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  const MissionScript& script = run.Script();
  // The lit ring is looked up again on each pass, since flying through one moves the light on. A
  // nearer star goes first: with the star at 400 and the ring at 700, it takes the star and then
  // the ring. The count is of rings, so the picture comes just before the fifth.
  for (int passed = 0; run.LitRing() && !run.IsOver(); ++passed) {
    Object& ring = *run.LitRing();
    const Ref<Object>& star = script.Star1Pos;
    if (star && Distance(Here(), star->Position()) < Distance(Here(), ring.Position())) {
      FlyThrough(pilot, star, {0.6f, 0});
    }
    if (passed == 4) run.Photograph();
    FlyThrough(pilot, ring, {0.7f, 0});
  }
  Arrive(run, pilot);
}

void SkipARing(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  const CheckOne& first = *run.Script().FirstCheck;
  pilot.FlyTo(first.Owner().Position() + kUp * 150.0f);
  // Two steps along the chain from the first ring lead to the third, so the mission needs at least
  // three. The first is flown over, 150 above it.
  FlyThrough(pilot, first.nextCheck->nextCheck->Owner());
}

void Escort(MissionRun& run) {
  const auto& script = run.Script<FollowMe>();
  const AircraftAI& leader = *script.myAi1;
  AeroplanePilot pilot = Depart(run);
  const auto follow = [&] {
    const Object& lead = leader.Owner();
    const float gap = Distance(Here(), lead.Position());
    // Holds a gap of 130: there the speeds match, at 230 it asks for 15 more than the leader's
    // speed, and at 30 for 15 less.
    const float speed = leader.Speed() + 0.15f * (gap - 130);
    // At a point three seconds ahead of the leader, so that one that has climbed out faster and
    // finds the leader abeam or behind it turns in on its track instead of flying on beside it.
    AeroplanePilot::SteerAt(lead.Position() + lead.Forward() * (3 * leader.Speed()),
                            {speed / FlownAeroplane().THRUST_MAXSPEED, 20});
  };
  // Closing up ends on time rather than on distance, after 25 seconds, within the 30 given to
  // Until.
  const double settled = Time::Now() + 25;
  pilot.Until(
      "closing up", 30, [&] { return Time::Now() > settled; }, follow);
  run.Photograph();
  pilot.Until(
      "following", 200, [] { return MissionRun::Says("Runway is not far"); }, follow);
  Arrive(run, pilot);
}

void FlyAway(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  // Worked out once in the aeroplane's own axes, so the target stays put as the aeroplane turns.
  // 3000 back along both x and z is about 4240 away.
  pilot.FlyTo(FlownAeroplane().Owner().WorldPose().Point({-3000, 200, -3000}));
}

void Rescue(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  pilot.Land(FinishRunway(run));
  run.Photograph();
  pilot.StopAt(ReadSpot(run.Row["finish"]["at"]).Position);
}

// The clock runs from the first touch of the controls, so it taxis a little before it sits.
void Dawdle(MissionRun& run) {
  auto pilot = run.Hire<AeroplanePilot>();
  pilot.StartEngine();
  // The clock starts with play, at the first touch of the stick.
  pilot.Until(
      "touching the stick", 1, [] { return Config::Step == StepPlaying; },
      [] { HoldPitch(-0.5f); });
  run.Play.Await("the time to run out", 600, [&] { return run.IsOver(); });
  // The aeroplane stops at once, although the dialog is a few seconds away.
  if (FlownAeroplane().GetEngineOn()) throw CaseFailure("the engine runs on after the time out");
}

void RunDownSurvivor(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  pilot.Land(FinishRunway(run));
  const Vec3 survivor = ReadSpot(run.Row["survivors"].Rows().back()).Position;
  // The condition never holds: the roll is meant to end with the mission, when the survivor is
  // hit. The heading is taken from the current position, so the nose keeps turning towards him.
  pilot.Until(
      "rolling at a survivor", 60, [] { return false; },
      [&] {
        HoldNoseWheel(Heading(survivor - Here()));
        HoldThrottle(0.25f);
      });
}

void HoldAndLand(MissionRun& run) {
  const auto& script = run.Script<Traffic>();
  AeroplanePilot pilot = Depart(run);
  FlyThrough(pilot, script.Star1Pos);
  pilot.FlyTo(script.Star2Pos->Position(), {}, 200);
  run.Photograph();
  FlyThrough(pilot, script.Star2Pos);
  const Vec3 holding = FinishRunway(run).Along(-1400) + kUp * 180.0f;
  // Steers at one fixed point until the script clears the landing. LandWithoutWaiting leaves this
  // wait out, which is what loses the mission.
  pilot.Until(
      "holding", 60, [&] { return script.StepMission == Traffic::Phase::Cleared; },
      [&] { AeroplanePilot::SteerAt(holding, {0.6f}); });
  Arrive(run, pilot);
}

void LandWithoutWaiting(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  Arrive(run, pilot);
}

}  // namespace

PlanBook PassengerFlightPlans() {
  // LoseThenWin compares these explanations with the lost dialog as whole strings, dots included.
  // A script without blunders gets no loss cases.
  return {
      {"Tutorial", {CollectStarsAndLand}},
      {"CheckMain", {FlyRings, {{"You have missed a checkpoint...", SkipARing}}}},
      {"StarMission", {CollectStarsAndLand}},
      {"TransportTraffic", {CollectStarsAndLand}},
      {"TimeleftMain",
       {Rescue,
        {{"You take too much time...", Dawdle}, {"You have hurt the man...", RunDownSurvivor}}}},
      {"FollowMe", {Escort, {{"You have been outrun...", FlyAway}}}},
      {"Traffic", {HoldAndLand, {{"You were not allowed to land...", LandWithoutWaiting}}}},
  };
}

}  // namespace vandrel
