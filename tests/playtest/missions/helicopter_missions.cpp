#include "content/island/island.h"
#include "content/missions/spots.h"
#include "content/player/controls/control_keys.h"
#include "missions/actors/aimant.h"
#include "missions/actors/bucket.h"
#include "missions/actors/canadair_fire.h"
#include "missions/blocks/rings.h"
#include "missions/scripts/canadair_aircraft.h"
#include "missions/scripts/canadair_main.h"
#include "missions/scripts/docker_accident.h"
#include "missions/scripts/docker_main.h"
#include "player/control_manager.h"
#include "player/widgets/ctrl_button.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/foot_pilot.h"
#include "playtest/helicopter_stick.h"
#include "playtest/missions/aeroplane_legs.h"
#include "playtest/missions/helicopter_legs.h"
#include "playtest/missions/plans.h"
#include "playtest/pilot_hands.h"
#include "playtest/runner.h"
#include "playtest/seen_motion.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

Vec3 Here() { return FlownHelicopter().Owner().Position(); }

/// Each ring in turn, and the star on the way when it is nearer than the ring.
void FlyRings(MissionRun& run, HelicopterPilot& pilot) {
  const MissionScript& script = run.Script();
  for (int passed = 0; run.LitRing() && !run.IsOver(); ++passed) {
    const Ref<Object> ring = *run.LitRing();
    const Ref<Object>& star = script.Star1Pos;
    if (star && star->IsActive() &&
        Distance(Here(), star->Position()) < Distance(Here(), ring->Position())) {
      FlyThrough(pilot, star);
    }
    if (passed == 2) run.Photograph();
    FlyThrough(pilot, ring);
  }
}

void RingsAndLanding(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  FlyRings(run, pilot);
  LandAtFinish(run, pilot);
}

void SkipARing(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  const CheckOne& first = *run.Script().FirstCheck;
  pilot.FlyTo(first.Owner().Position() + kUp * 40.0f, {30});
  FlyThrough(pilot, first.nextCheck->Owner());
}

/// Out of the dead helicopter, and down onto the pad under the canopy.
void BailOutOntoThePad(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  FlyRings(run, pilot);
  run.Play.Await("the engine to die", 10, [] { return Playthrough::Shown("JUMP OUT"); });
  run.Play.Wait(1);
  run.Photograph();
  run.Play.Press("JUMP OUT");
  FootPilot walker([&] { run.Play.Frame(); });
  const Vec3 pad = ReadSpot(run.Row["finish"]["at"]).Position;
  walker.GlideTo(pad);
  if (!run.IsOver()) walker.WalkTo(pad);
  run.Play.Await("the win", 10, [&] { return run.IsOver(); });
}

/// Hovers until the tool hangs still below, and gives the metres from the helicopter down to it.
float SettleTool(HelicopterPilot& pilot, const Object& tool) {
  const Vec3 spot = Here();
  const RigidBody& body = *tool.Get<RigidBody>();
  SeenMotion seen_tool;
  const double since = Time::Now();
  pilot.Until(
      "letting the tool settle", 60,
      [&] {
        // The first looks at it cannot tell whether it swings.
        const bool watched = Time::Now() >= since + HandsLag();
        const float speed = Length(Motion(seen_tool, tool.Position(), body.Velocity()));
        return watched && Length(Utils::ProjectXZ(tool.Position() - Here())) < 1.5f && speed < 1.5f;
      },
      [&] { HelicopterPilot::SteerToHover(spot); });
  return Here().y - tool.Position().y;
}

/// Holds it over a point, so that a tool that hangs that far below is `above` metres over it.
void SteerToolOver(Vec3 point, float hang, float above) {
  HelicopterPilot::SteerToHover(point + kUp * (hang + above), {10, 0});
}

/// The water button, whatever it shows now.
void SetWater(HelicopterPilot& pilot, bool on) {
  if (Config::MyControl->goActionHeliWaterBT->onOff != on) pilot.Tap(keys::kHelicopterAction);
}

void FillBucket(MissionRun& run, HelicopterPilot& pilot) {
  const auto& script = run.Script<CanadairMain>();
  const Object& bucket = script.myBucket->Owner();
  const Vec3 water = script.DestinationPos1->Position();
  pilot.FlyTo(water + kUp * 30.0f, {40});
  pilot.HoverAt(water + kUp * 25.0f, 2);
  const float hang = SettleTool(pilot, bucket);
  pilot.Until(
      "filling the bucket", 60, [] { return MissionRun::Bar() >= 1; },
      [&] { SteerToolOver(water, hang, -1.5f); });
}

void DouseFires(MissionRun& run, HelicopterPilot& pilot) {
  const auto& script = run.Script<CanadairMain>();
  const Object& bucket = script.myBucket->Owner();
  for (const Ref<CanadairFire>& fire : script.allChildren) {
    if (MissionRun::Says("Land on the Helipad") || run.IsOver()) return;
    const Vec3 ground = fire->Owner().Position();
    const bool first = fire == script.allChildren.front();
    const Object& flames = *fire->Owner().FindChild("FireCol");
    // It stands off to let the bucket settle, and opens it on the way in.
    const Vec3 off = ground + Normalized(Utils::ProjectXZ(Here() - ground)) * 60.0f;
    pilot.FlyTo(off + kUp * 40.0f, {40});
    pilot.HoverAt(off + kUp * 40.0f, 2);
    const float hang = SettleTool(pilot, bucket);
    const auto over = [&] { SteerToolOver(ground, hang, 7); };
    pilot.Until(
        "nearing the fire", 60, [&] { return Length(Utils::ProjectXZ(ground - Here())) < 30; },
        over);
    SetWater(pilot, true);
    if (first) pilot.Until("nearing the fire", 10, MissionRun::IsOkLit, over);
    if (first) run.Photograph();
    pilot.Until(
        "dousing the fire", 40, [&] { return !flames.IsActive(); }, over);
    SetWater(pilot, false);
  }
}

void FightTheFire(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  const MissionScript& script = run.Script();
  FlyThrough(pilot, script.Star1Pos, {40, 8});
  FillBucket(run, pilot);
  pilot.LiftOff(20);
  FlyThrough(pilot, script.Star2Pos, {40, 8});
  DouseFires(run, pilot);
  LandAtFinish(run, pilot);
}

/// Lowers the magnet onto a load that lies at `ground`, `tall` metres high, until it holds one.
void TakeLoad(MissionRun& run, HelicopterPilot& pilot, Vec3 ground, float tall,
              bool photograph = false) {
  const auto& script = run.Script<MagnetMission>();
  const Object& magnet = script.MyAimant->Owner();
  if (photograph) {
    pilot.FlyTo(ground + kUp * 40.0f, {36}, 55);
    run.Photograph();
  }
  pilot.FlyTo(ground + kUp * 40.0f, {36});
  pilot.HoverAt(ground + kUp * 35.0f, 2);
  const float hang = SettleTool(pilot, magnet);
  pilot.Until(
      "lowering the magnet", 60, [] { return MissionRun::Says("now go to the"); },
      [&] { SteerToolOver(ground, hang, tall - 0.3f); });
  pilot.LiftOff(20);
}

/// Sets what the magnet holds down on the platform, and lets go.
void DeliverLoad(MissionRun& run, HelicopterPilot& pilot, Vec3 platform, bool photograph = false) {
  const auto& script = run.Script<MagnetMission>();
  const Object& load = script.MyAimant->AttachedObj.front()->Owner();
  const float inside = run.Row["platform"]["size"].As<float>() / 2 - 3;
  // It slows down well before, or the load would swing up and over.
  pilot.FlyTo(platform + kUp * 40.0f, {36}, 150);
  pilot.FlyTo(platform + kUp * 40.0f, {12});
  // It sinks over the platform, leaning so as to bring the load over it, until the load nearly
  // touches it. It keeps the rope taut, or it could not lean the load over.
  const float rope = Distance(Here(), load.Position());
  const auto over = [&] {
    const float height = std::max(Here().y - platform.y - 3, 0.85f * rope);
    const Vec3 lean = 0.5f * Utils::ProjectXZ(Here() - load.Position());
    HelicopterPilot::SteerToHover(platform + lean + kUp * height, {10, 0});
  };
  pilot.Until(
      "setting the load down", 60,
      [&] {
        const Vec3 off = load.Position() - platform;
        return Length(Utils::ProjectXZ(off)) < inside && off.y < 3;
      },
      over);
  if (photograph) run.Photograph();
  pilot.Tap(keys::kHelicopterAction);
  pilot.Until(
      "the load to be counted", 10, [] { return MissionRun::Says("Land on the Helipad"); }, over);
}

void LiftContainer(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  const auto& script = run.Script<DockerMain>();
  TakeLoad(run, pilot, script.DestinationPos1->Position(), 2.6f);
  FlyThrough(pilot, script.Star1Pos, {25, 8});
  FlyThrough(pilot, script.Star2Pos, {25, 8});
  DeliverLoad(run, pilot, script.DestinationPos2->Position(), true);
  LandAtFinish(run, pilot);
}

Vec3 PlaneHere() { return FlownAeroplane().Owner().Position(); }

/// Whether the drop button on screen is lit, as it is while the water pours.
bool DropLooksOn() {
  const CtrlButton& drop = *Config::MyControl->goActionAircraftBT;
  const std::optional<Plate>& shown = drop.Owner().Need<Image>().Source.Back;
  return shown && drop.textureOn.Back && shown->Fill == drop.textureOn.Back->Fill;
}

/// Passes low over the fire zone, to and fro, with the water on while the tank is over it.
void BombFire(MissionRun& run, AeroplanePilot& pilot) {
  const auto& script = run.Script<CanadairAircraft>();
  const Vec3 fire = script.DestinationPos1->Position();
  const Vec3 across = Normalized(Utils::ProjectXZ(fire - PlaneHere()));
  Vec3 from = fire - across * 450.0f + kUp * 45.0f, to = fire + across * 450.0f + kUp * 45.0f;
  const FlightStyle low{0.8f, 25};
  const auto out = [] { return MissionRun::Says("Go landing"); };
  for (int pass = 0; !out() && !run.IsOver(); ++pass) {
    if (pass > 6) throw CaseFailure("the fire outlasted six passes");
    pilot.FlyAlong(from, from + (to - from) * 0.3f, low);
    pilot.Until("reaching the fire", 30, MissionRun::IsOkLit,
                [&] { AeroplanePilot::SteerAlong(from, to, low); });
    pilot.Tap(keys::kAeroplaneAction);
    if (pass == 0) {
      const double shot = Time::Now() + 1.5;
      pilot.Until(
          "dropping water", 5, [&] { return Time::Now() >= shot || !MissionRun::IsOkLit(); },
          [&] { AeroplanePilot::SteerAlong(from, to, low); });
      run.Photograph();
    }
    pilot.Until(
        "dropping water", 30, [&] { return !MissionRun::IsOkLit() || out(); },
        [&] { AeroplanePilot::SteerAlong(from, to, low); });
    if (DropLooksOn()) pilot.Tap(keys::kAeroplaneAction);
    pilot.FlyAlong(from, to, low);
    std::swap(from, to);
  }
}

void WaterBomber(MissionRun& run) {
  auto pilot = run.Hire<AeroplanePilot>();
  const Runway lake = FromNearerEnd(Island().WaterLaneNamed("lake"), PlaneHere());
  pilot.TakeOff(lake);
  const MissionScript& script = run.Script();
  FlyThrough(pilot, script.Star1Pos, {0.8f, 30});
  FlyThrough(pilot, script.Star2Pos, {0.8f, 30});
  BombFire(run, pilot);
  pilot.Land(FromNearerEnd(lake, PlaneHere()));
  pilot.Stop();
  run.Play.Await("the win", 10, [&] { return run.IsOver(); });
}

void SalvageWreck(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  const auto& script = run.Script<DockerAccident>();
  FlyThrough(pilot, script.Star1Pos, {40, 8});
  TakeLoad(run, pilot, script.DestinationPos1->Position(), 1.5f, true);
  DeliverLoad(run, pilot, script.DestinationPos2->Position());
  LandAtFinish(run, pilot);
}

/// Lifts off, and hovers there until the clock runs out.
void HoverUntilTooLate(MissionRun& run) {
  HelicopterPilot pilot = LiftOff(run);
  const Vec3 spot = FlownHelicopter().Owner().Position() + kUp * 10.0f;
  pilot.Until(
      "hovering", 600, [&] { return run.IsOver(); }, [&] { HelicopterPilot::SteerToHover(spot); });
}

}  // namespace

PlanBook HelicopterPlans() {
  return {
      {"TutorialHeli", {RingsAndLanding, {{"You have missed a checkpoint...", SkipARing}}}},
      {"EmergencyCopter", {BailOutOntoThePad, {{"You have missed a checkpoint...", SkipARing}}}},
      {"CanadairMain", {FightTheFire}},
      {"DockerMain", {LiftContainer}},
      {"CanadairAircraft", {WaterBomber}},
      {"DockerAccident", {SalvageWreck, {{"You take too much time...", HoverUntilTooLate}}}},
  };
}

}  // namespace vandrel
