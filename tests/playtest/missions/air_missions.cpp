/*
 * Plays six air missions through the game's own controls and files the plans in a book by mission
 * name, some with a second plan under the failure message it should bring about. A plan hires or
 * makes a pilot, leaves the ground, and then steers leg by leg, watching the mission script's
 * stars, rings, map target and step to know when a leg is done. Because the mission may end in
 * mid-flight, the longer loops and the landings also test whether the run is over.
 */
#include "content/island/island.h"
#include "content/missions/spots.h"
#include "content/player/controls/control_keys.h"
#include "core/utils.h"
#include "missions/blocks/rings.h"
#include "missions/scripts/basejump_chekpoint.h"
#include "missions/scripts/emergency_engine.h"
#include "missions/scripts/emergency_landing.h"
#include "missions/scripts/pub_main.h"
#include "missions/scripts/razmotte.h"
#include "player/character/character.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/foot_pilot.h"
#include "playtest/missions/aeroplane_legs.h"
#include "playtest/missions/plans.h"
#include "playtest/pilot_hands.h"
#include "playtest/runner.h"

namespace vandrel {
namespace {

Vec3 Here() { return FlownAeroplane().Owner().Position(); }

/// A stretch of open water through the spot, as long as a runway, along the spot's own heading.
Runway SeaLane(const Pose& middle) {
  constexpr float kLength = 1400, kWidth = 100;
  // The threshold lies half the length, 700 m, behind the middle, and the lane may be turned round
  // so that the approach starts from the end nearer to the aeroplane.
  return FromNearerEnd(
      {"sea", {middle.Point({0, 0, -kLength / 2}), middle.Rotation}, kLength, kWidth},
      FlownAeroplane().Owner().Position());
}

/// Comes down on the water and brakes until it lies still.
void Ditch(MissionRun& run, AeroplanePilot& pilot, const Pose& middle) {
  if (run.IsOver()) return;
  pilot.Land(SeaLane(middle));
  pilot.Stop();
}

void DitchAfterGearFailure(MissionRun& run) {
  const auto& script = run.Script<EmergencyLanding>();
  AeroplanePilot pilot = Depart(run);
  // The map turning to another target is the sign that the mission has moved on, so the pilot
  // holds for the city until then.
  pilot.Until(
      "flying for Port City", 60,
      [&] { return MissionRun::MapLeadsTo() != script.DestinationPos1.Get(); },
      [&] { AeroplanePilot::SteerAt(script.DestinationPos1->Position(), {0.8f}); });
  // A turn has no mark to reach, so it ends by the clock: 5 seconds, less than the 6 given to
  // Until.
  const double turned = Time::Now() + 5;
  pilot.Until(
      "turning back", 6, [&] { return Time::Now() > turned; },
      [&] { AeroplanePilot::SteerAt(script.Star1Pos->Position(), {0.8f}); });
  FlyThrough(pilot, script.Star1Pos, {0.7f, 0});
  const Pose ditch = ReadSpot(run.Row["ditch"]["at"]);
  pilot.Until(
      "turning for the sea", 30,
      [&] {
        // The difference of headings is signed, so its size is taken: 10 degrees to either side
        // will do before the landing starts.
        return std::abs(DeltaAngle(FlownAeroplane().Owner().Euler().y,
                                   Heading(ditch.Position - Here()))) < 10;
      },
      [&] { AeroplanePilot::SteerAt(ditch.Position + kUp * 120.0f, {0.7f}); });
  run.Photograph();
  Ditch(run, pilot, ditch);
}

/// Flies the rings in their order, and each bonus star on the way that lies nearer than the next.
void FlyRingsAndStars(MissionRun& run, AeroplanePilot& pilot) {
  const MissionScript& script = run.Script();
  const auto nearer = [&](const Ref<Object>& star, const Object& ring) {
    // A star already taken fails the first two tests, so its position is not read.
    return star && star->IsActive() &&
           Distance(Here(), star->Position()) < Distance(Here(), ring.Position());
  };
  // The lit ring is asked for again on each turn, since passing one should light the next; the
  // loop ends when none is lit.
  for (int passed = 0; run.LitRing() && !run.IsOver(); ++passed) {
    Object& ring = *run.LitRing();
    for (const Ref<Object>& star : {script.Star1Pos, script.Star2Pos}) {
      if (nearer(star, ring)) FlyThrough(pilot, star, {0.7f, 0});
    }
    if (passed == 1) run.Photograph();
    FlyThrough(pilot, ring, {0.75f, 0});
  }
  // Picks up the stars that were never nearer than a ring; one already taken meets the done test
  // of FlyThrough.
  for (const Ref<Object>& star : {script.Star1Pos, script.Star2Pos}) FlyThrough(pilot, star);
}

void FlyThroughTheStorm(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  FlyRingsAndStars(run, pilot);
  if (!run.IsOver()) pilot.Land(FinishRunway(run));
}

void MissARing(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  // Heads for the second ring with the first still unpassed, which is what makes the checkpoint
  // missed.
  FlyThrough(pilot, run.Script().FirstCheck->nextCheck->Owner());
}

using enum Character::StatusEnum;

/// Runs straight off the edge in front, which a walk round obstacles would never do, and opens the
/// canopy once the mission holds the jumper in the air.
FootPilot LeapOff(MissionRun& run) {
  FootPilot pilot([&run] { run.Play.Frame(); });
  // The stick is pushed inside the condition, so it is held forward for as long as the wait goes
  // on, and is let go once the fall begins.
  run.Play.Await("the fall", 20, [&] {
    Deflect(PadAxis::LeftY, 1);
    return Character::CurrentStatus() == Fall;
  });
  Deflect(PadAxis::LeftY, 0);
  run.Play.Wait(1);
  run.Photograph();
  // Each check taps the jump key again, so a tap that comes too early does no harm and the next
  // one can still open the canopy.
  run.Play.Await("the canopy to open", 2, [&] {
    run.Play.Tap(keys::kJump);
    return Character::CurrentStatus() == Paraglider;
  });
  return pilot;
}

/// Until `done` holds, or the mission is over.
void GlideUntil(MissionRun& run, FootPilot& pilot, const char* doing, Vec3 point,
                const std::function<bool()>& done) {
  const double deadline = Time::Now() + 90;
  // The done test comes before the deadline and death tests, so a glide that has just succeeded is
  // not reported as stuck or died.
  while (!done() && !run.IsOver()) {
    if (Time::Now() > deadline) throw CaseFailure(fmt::format("stuck {}", doing));
    if (Character::CurrentStatus() == Dead) throw CaseFailure(fmt::format("died {}", doing));
    pilot.SteerGliderAt(point);
    run.Play.Frame();
  }
}

void GlideThrough(MissionRun& run, FootPilot& pilot, const Ref<Object>& mark) {
  // The position is read once, before the loop, so the mark must not be null on entry and is taken
  // to stay where it is.
  GlideUntil(run, pilot, "gliding at a mark", mark->Position(),
             [&] { return !mark || !mark->IsActive(); });
}

void BaseJump(MissionRun& run) {
  const auto& script = run.Script<BasejumpChekpoint>();
  FootPilot pilot = LeapOff(run);
  const auto ahead = [](const Ref<Object>& star, const Object& ring) {
    // Measured from the character, since there is no aeroplane in this mission to ask for a
    // position.
    const Vec3 at = Config::MyCharacter->Owner().Position();
    return star && star->IsActive() &&
           Distance(at, star->Position()) < Distance(at, ring.Position());
  };
  while (run.LitRing() && !run.IsOver()) {
    // Keeps hold of this ring, so the glide waits for it to vanish even after the mission has lit
    // the next.
    const Ref<Object> ring = *run.LitRing();
    for (const Ref<Object>& star : {script.Star1Pos, script.Star2Pos}) {
      if (ahead(star, *ring)) GlideThrough(run, pilot, star);
    }
    GlideThrough(run, pilot, ring);
  }
  const Vec3 pad = script.DestinationPos->Position();
  GlideUntil(run, pilot, "coming down on the pad", pad,
             [] { return Character::CurrentStatus() == Ground; });
  pilot.WalkTo(pad, 3);
}

void SkipToTheThirdRing(MissionRun& run) {
  FootPilot pilot = LeapOff(run);
  // Two steps along the chain from the first ring give the third, leaving the first two unpassed.
  GlideThrough(run, pilot, run.Script().FirstCheck->nextCheck->nextCheck->Owner());
}

constexpr float kHedgeHop = 9;  ///< metres above the ground

/// Leaves the ground and stays down, where a take-off would climb out.
AeroplanePilot LiftOffLow(MissionRun& run) {
  auto pilot = run.Hire<AeroplanePilot>();
  pilot.StartEngine();
  // Read before the roll, so the nose wheel holds the line of the runway instead of following each
  // swerve.
  const float heading = FlownAeroplane().Owner().Euler().y;
  pilot.Until(
      "lifting off", 40, [] { return FlownAeroplane().Status == AircraftPhysics::StatusEnum::Fly; },
      [&] {
        const AircraftPhysics& plane = FlownAeroplane();
        HoldThrottle(1);
        HoldNoseWheel(heading);
        // The stick stays neutral until take-off speed, then is held at half deflection until the
        // status turns to flying.
        HoldPitch(plane.Speed >= plane.GROUND_TAKEOFF_SPEED ? -0.5f : 0);
      });
  return pilot;
}

void HedgeHopTo(AeroplanePilot& pilot, Vec3 point, float reach = 80) {
  pilot.FlyTo(point + kUp * kHedgeHop, {0.6f, kHedgeHop}, reach);
}

void StayUnderTheRadar(MissionRun& run) {
  const auto& script = run.Script<Razmotte>();
  AeroplanePilot pilot = LiftOffLow(run);
  const std::vector<Vec3>& canyon = Island().RouteNamed("desert.canyon").Points;
  HedgeHopTo(pilot, canyon.front(), 150);
  // Starts at 1 because the canyon's first point has just been flown to, with a wider reach of 150
  // against the usual 80.
  for (size_t i = 1; i < canyon.size() && !run.IsOver(); ++i) {
    if (i == 3) run.Photograph();
    // The zero is a mere filler for a star that is gone; the test below checks the star again
    // before the distance counts.
    const Vec3 star = script.Star1Pos ? script.Star1Pos->Position() : kZero;
    if (script.Star1Pos && Distance(Here(), star) < Distance(Here(), canyon[i])) {
      FlyThrough(pilot, script.Star1Pos, {0.6f, kHedgeHop});
    }
    HedgeHopTo(pilot, canyon[i]);
  }
  // Past the plant's west wall, clear of its pylons and towers, which a wide wing would clip.
  const Vec3 plant = script.DestinationPos1->Position();
  // A plant at (1000, 20, 500) gives (815, 29, 460): 185 m to the side and still at hedge-hopping
  // height.
  const Vec3 abeam = plant + Vec3(-185, kHedgeHop, -40);
  pilot.Until(
      "closing on the plant", 60, [&] { return script.stepMission == 1; },
      [&] {
        AeroplanePilot::SteerAt(abeam, {0.6f, kHedgeHop});
      });
  // With the plant behind it the aeroplane may climb again, and this point gives it height and
  // room before the landing.
  pilot.FlyTo(plant + Vec3(-600, 150, 300), {0.8f}, 150);
  Arrive(run, pilot);
}

void ClimbIntoTheRadar(MissionRun& run) {
  AeroplanePilot pilot = Depart(run);
  // Climbs 300 m over 2000 m straight ahead, the opposite of the low flight that wins the mission.
  pilot.FlyTo(Here() + HeadingDirection(FlownAeroplane().Owner().Euler().y) * 2000.0f +
              kUp * 300.0f);
}

/// Runs up and down the beach until the tourists have seen enough, then lands on the lake.
void ShowTheBanner(MissionRun& run) {
  const auto& script = run.Script<PubMain>();
  AeroplanePilot pilot = Depart(run);
  const Pose& beach = script.DestinationPosTourist->WorldPose();
  FlyThrough(pilot, script.Star1Pos, {0.8f, 30});
  bool northward = true;
  for (int pass = 0; script.TimeLeft > 0 && !run.IsOver(); ++pass, northward = !northward) {
    // The two ends lie 1300 m apart along the beach's own x axis, 80 m up, and each pass heads for
    // the other one.
    const Vec3 end = beach.Point({northward ? 650.0f : -650.0f, 80, 150});
    const double turned = Time::Now() + 3;
    bool shot = false;
    pilot.Until(
        "showing the banner", 80,
        [&] { return script.TimeLeft <= 0 || Length(Utils::ProjectXZ(end - Here())) < 120; },
        [&] {
          // Turning round at the end of a pass shows the banner side on.
          if (pass == 1 && !shot && Time::Now() > turned) {
            shot = true;
            run.Photograph();
          }
          AeroplanePilot::SteerAt(end, {0.8f, 30});
        });
  }
  FlyThrough(pilot, script.Star2Pos);
  const Runway& lake = Island().WaterLaneNamed("lake");
  // Ditch wants the middle of the water, so the pose is set half the lake's length along from its
  // threshold, with the same heading.
  Ditch(run, pilot, {lake.Along(lake.Length / 2), lake.Threshold.Rotation});
}

/// Heads for the city until the engines die, then glides down to `strip` and brakes.
void GlideIn(MissionRun& run, const std::function<Runway()>& strip) {
  const auto& script = run.Script<EmergencyEngine>();
  AeroplanePilot pilot = Depart(run);
  FlyThrough(pilot, script.Star1Pos);
  pilot.Until(
      "flying for Big City", 60,
      [&] { return MissionRun::MapLeadsTo() != script.DestinationPos1.Get(); },
      [&] { AeroplanePilot::SteerAt(script.DestinationPos1->Position() + kUp * 200.0f); });
  run.Photograph();
  if (run.IsOver()) return;
  // The strip is a function so that it is chosen now: the nearer end depends on where the
  // aeroplane is when the engines die, not where it took off.
  pilot.Land(strip());
  pilot.Stop();
}

void GlideToTheEmergencyRunway(MissionRun& run) {
  GlideIn(run, [&] { return FinishRunway(run); });
}

void GlideBackToTheStart(MissionRun& run) {
  GlideIn(run, [] {
    // Lands on the campaign runway instead of the mission's finish, which is the landing the
    // mission refuses.
    return FromNearerEnd(Island().RunwayNamed("campaign"), FlownAeroplane().Owner().Position());
  });
}

}  // namespace

PlanBook AirMissionPlans() {
  // Each entry holds the plan that wins, then the failure messages with the plan that should bring
  // up each one. The messages are matched as text, so they must follow the game's wording.
  return {
      {"EmergencyLanding", {DitchAfterGearFailure}},
      {"TempestMain", {FlyThroughTheStorm, {{"You have missed a checkpoint...", MissARing}}}},
      {"BasejumpChekpoint", {BaseJump, {{"You have missed a checkpoint...", SkipToTheThirdRing}}}},
      {"PubMain", {ShowTheBanner}},
      {"EmergencyEngine",
       {GlideToTheEmergencyRunway, {{"You cannot land here...", GlideBackToTheStart}}}},
      {"Razmotte",
       {StayUnderTheRadar, {{"You have been detected by the Radar...", ClimbIntoTheRadar}}}},
  };
}

}  // namespace vandrel
