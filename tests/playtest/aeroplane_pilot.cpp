#include "playtest/aeroplane_pilot.h"

#include "content/player/controls/control_keys.h"
#include "core/layers.h"
#include "core/utils.h"
#include "playtest/aeroplane_stick.h"
#include "playtest/pilot_hands.h"
#include "playtest/runner.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/engine.h"

namespace vandrel {
namespace {

constexpr float kGlideSlope = 0.09f;  ///< metres down for each one forward
constexpr float kFinal = 1300;        ///< metres before the threshold at which the approach begins
constexpr float kAimingPoint = 110;   ///< metres after it
constexpr int kApproaches = 3;
constexpr float kOverObstacles = 8;  ///< metres that the glide slope keeps above what is parked

const AircraftPhysics& Plane() { return FlownAeroplane(); }
Vec3 Here() { return Plane().Owner().Position(); }
Vec3 WayTo(Vec3 point) { return Utils::ProjectXZ(point - Here()); }
float OffNose(float heading) { return std::abs(DeltaAngle(Plane().Owner().Euler().y, heading)); }
bool IsFlying() { return Plane().Status == AircraftPhysics::StatusEnum::Fly; }

/// Where the aeroplane is in a line's own space: x to its right, y above it and z along it.
Vec3 Against(const Pose& line) { return Inverse(line.Rotation) * (Here() - line.Position); }

/// The heading that meets the line `lead` metres further on.
float Intercept(const Pose& line, float lead) {
  return Heading(line.Rotation * Vec3(-Against(line).x, 0, lead));
}

/// Generous, for timeouts.
float SecondsTo(Vec3 point) { return 90 + Length(WayTo(point)) / 15; }

/// The least climb, in degrees, that clears whatever stands within `metres` on a heading.
float ClimbToClear(float heading, float metres, float clearance) {
  float slope = -kInfinity;
  for (float ahead = 10; ahead <= metres; ahead += 15 + ahead / 8) {
    const float room = SkylineAt(Here() + HeadingDirection(heading) * ahead) + clearance - Here().y;
    slope = std::max(slope, room / std::max(ahead, 2 * Plane().Speed));
  }
  return Degrees(std::atan(slope));
}

/// Flies a heading and a climb as nearly as the ground within `metres` allows.
void Steer(float heading, float climb, float metres, FlightStyle style) {
  const float steepest = SteepestClimb(Plane());
  if (style.Clearance > 0) {
    const float nose = Plane().Owner().Euler().y;
    const float turn = DeltaAngle(nose, heading);
    const float far = std::min(metres, 20 * Plane().Speed);
    const float near = std::min(metres, 6 * Plane().Speed);
    const float on_the_way = ClimbToClear(heading, far, style.Clearance);
    climb = std::max({climb, on_the_way, ClimbToClear(nose, near, style.Clearance),
                      ClimbToClear(nose + Clamp(turn / 2, -40, 40), near, style.Clearance)});

    // What it cannot climb over, it climbs alongside.
    const auto rock = [&](float way) { return ClimbToClear(way, far, 10); };
    if (on_the_way > steepest && rock(heading) > 0.8f * steepest) {
      heading = nose + (rock(nose - 45) < rock(nose + 45) ? -45 : 45);
    }
  }
  HoldTrack(heading);
  HoldClimb(Clamp(climb, -steepest, steepest));
  HoldThrottle(style.Throttle);
}

/// Metres into the strip that it must touch down beyond to pass well above whatever stands on the
/// first half of it, such as an aeroplane waiting at its end.
float ParkedOn(const Runway& strip) {
  const LayerMask solids = ~MaskOf(PlayerCharacterLayer, SlungToolLayer);
  constexpr float kLook = 100, kStep = 4;  // metres
  float beyond = 0;
  for (float along = 0; along < strip.Length / 2; along += kStep) {
    for (float across = kStep - strip.Width / 2; across < strip.Width / 2; across += kStep) {
      const Vec3 spot = strip.Threshold.Point({across, 0, along});
      const auto top = Physics::Raycast(spot + kUp * kLook, -kUp, kLook, solids, Triggers::Skip);
      const bool is_own = top && top->Other->AttachedBody() == Plane().thisRigidbody.Get();
      const float height = top && !is_own ? top->Point.y - spot.y : 0;
      if (height < 0.5f) continue;
      beyond = std::max(beyond, along + (height + kOverObstacles) / kGlideSlope - kAimingPoint);
    }
  }
  return beyond;
}

/// The strip less its first metres.
Runway Displaced(const Runway& strip, float metres) {
  return {strip.Name,
          {strip.Along(metres), strip.Threshold.Rotation},
          strip.Length - metres,
          strip.Width};
}

/// Rolls on a heading, slowing for turns.
void Roll(float heading, float speed) {
  const float pace = std::min(speed, Lerp(25, 5, OffNose(heading) / 30));
  const float lack = pace - Plane().Speed;
  HoldNoseWheel(heading);
  HoldBrake(lack < -2.5f && Plane().Speed > 6);
  HoldThrottle(Clamp(0.012f * pace + 0.06f * lack, 0, 0.6f));
}

}  // namespace

Runway FromNearerEnd(const Runway& strip, Vec3 point) {
  const bool nearer = Distance(point, strip.Along(0)) <= Distance(point, strip.Along(strip.Length));
  return nearer ? strip : strip.Reversed();
}

void AeroplanePilot::LetGo() { LetGoOfAeroplane(); }

void AeroplanePilot::StartEngine() {
  if (Interrupted() || Plane().GetEngineOn()) return;
  const Engine& engine = *Plane().MyEngine;
  Hold(keys::kEngine, true);
  Until(
      "cranking", 6, [&] { return engine.currentStarting > engine.seuilRatioToStart; }, [] {});
  Hold(keys::kEngine, false);
  Until(
      "starting the engine", 1, [&] { return engine.EngineOn; }, [] {});
}

void AeroplanePilot::SetGear(bool down) {
  if (Interrupted() || !Plane().hasAnimGear || Plane().hasWaterLanding) return;
  Until(
      "moving the gear", 3, [&] { return Plane().GearON == down; }, [&] { Tap(keys::kGear); });
}

void AeroplanePilot::TaxiTo(Vec3 point, float reach) {
  if (Interrupted()) return;
  Until(
      "taxiing", 2 * SecondsTo(point), [&] { return Length(WayTo(point)) <= reach; },
      [&] { Roll(Heading(WayTo(point)), 4 + Length(WayTo(point)) / 5); });
}

void AeroplanePilot::StopAt(Vec3 point) {
  TaxiTo(point, 4);
  Stop();
}

void AeroplanePilot::Stop() {
  Until(
      "stopping", 30, [] { return Plane().Speed < 0.2f && Plane().AutoHandBrake; },
      [] {
        HoldBrake(true);
        HoldThrottle(0);
      });
}

void AeroplanePilot::TakeOff(const Runway& strip) {
  if (Interrupted()) return;
  StartEngine();
  const Pose line = FromNearerEnd(strip, Here()).Threshold;
  const auto lined_up = [&] {
    return std::abs(Against(line).x) < strip.Width / 8 &&
           OffNose(Heading(line.Rotation * kForward)) < 10;
  };
  Until("lining up", SecondsTo(line.Position), lined_up,
        [&] { Roll(Intercept(line, 22), 8 + std::abs(Against(line).x) / 6); });
  RollAndClimb(line);
}

void AeroplanePilot::TakeOffAhead() {
  if (Interrupted()) return;
  StartEngine();
  RollAndClimb({Here(), AngleAxis(Plane().Owner().Euler().y, kUp)});
}

void AeroplanePilot::RollAndClimb(const Pose& line) {
  Until("taking off", 30, IsFlying, [&] {
    HoldThrottle(1);
    HoldNoseWheel(Intercept(line, 30 + 2 * Plane().Speed));
    // Pulled right back, since the nose rises only while the stick stays past a fifth of its
    // travel, which a key worked to and fro would not keep it.
    HoldPitch(Plane().Speed >= Plane().GROUND_TAKEOFF_SPEED ? -1 : 0);
  });
  Until(
      "climbing out", 20, [&] { return Against(line).y > 35; },
      [&] { Steer(Intercept(line, 400), 12, 1000, {}); });
  SetGear(false);
}

void AeroplanePilot::SteerAt(Vec3 point, FlightStyle style) {
  const float distance = Length(WayTo(point));
  float heading = Heading(WayTo(point));
  // A point inside its turning circle can only be reached by first flying on.
  const float circle = 2.2f * TurningRadius(Plane()) * std::sin(Radians(OffNose(heading)));
  if (distance < circle && OffNose(heading) > 35) heading = Plane().Owner().Euler().y;

  const float run = Clamp(distance, 0.7f * Plane().Speed, 4 * Plane().Speed);
  Steer(heading, Degrees(std::atan2(point.y - Here().y, run)), distance + 2 * Plane().Speed, style);
}

void AeroplanePilot::SteerAlong(Vec3 from, Vec3 to, FlightStyle style) {
  const Vec3 way = Utils::ProjectXZ(to - from);
  const Pose line{from, LookRotation(way)};
  const Vec3 at = Against(line);
  const float slope = (to.y - from.y) / Length(way);
  const float lead = 1.8f * Plane().Speed;
  const float rise = slope * std::max(at.z + lead, 0.0f) - at.y;
  const float turning_room = std::min(std::abs(at.x), 0.8f * TurningRadius(Plane()));
  Steer(Intercept(line, 2.2f * Plane().Speed + turning_room), Degrees(std::atan2(rise, lead)),
        Length(WayTo(to)), style);
}

void AeroplanePilot::FlyTo(Vec3 point, FlightStyle style, float reach) {
  if (Interrupted()) return;
  Until(
      "flying", SecondsTo(point), [&] { return Length(WayTo(point)) <= reach; },
      [&] { SteerAt(point, style); });
}

void AeroplanePilot::FlyAlong(Vec3 from, Vec3 to, FlightStyle style) {
  if (Interrupted()) return;
  if (Dot(WayTo(to), to - from) <= 0) FlyTo(from, style, 150);
  Until(
      "following a line", SecondsTo(to), [&] { return Dot(WayTo(to), to - from) <= 0; },
      [&] { SteerAlong(from, to, style); });
}

void AeroplanePilot::FlyToFinal(const Runway& strip) {
  const Vec3 at = Against(strip.Threshold);
  const float to_go = kAimingPoint - at.z;
  const bool is_placed = at.z < -kFinal / 2 && std::abs(at.x) < 0.25f * to_go &&
                         at.y < 0.25f * to_go && OffNose(Heading(WayTo(strip.Along(0)))) < 60;
  if (is_placed) return;

  // To one side, from where half a circle leads onto the centre line.
  const float aside = Sign(at.x) * 1.5f * TurningRadius(Plane());
  FlyTo(strip.Threshold.Point({aside, kGlideSlope * kFinal + 20, -kFinal}), {}, 150);
}

bool AeroplanePilot::FlyFinal(const Runway& whole, float& parked) {
  Runway strip = Displaced(whole, parked);
  const Pose& line = strip.Threshold;
  const auto aim = [&] { return strip.Along(kAimingPoint); };
  const auto height = [&] { return Against(line).y - Plane().SpawnYOffset; };
  const auto is_steady = [&] {
    return std::abs(Against(line).x) < strip.Width / 3 &&
           OffNose(Heading(line.Rotation * kForward)) < 10;
  };

  int frame = 0;
  Until(
      "on the approach", SecondsTo(aim()), [&] { return Against(line).z > 0 || !IsFlying(); },
      [&] {
        // A parked aeroplane is drawn only from nearer, so it looks again as it comes in.
        if (frame++ % 25 == 0) {
          parked = std::max(parked, ParkedOn(whole));
          strip = Displaced(whole, parked);
        }
        const Vec3 top = line.Point({0, 2 * kFinal * kGlideSlope, kAimingPoint - 2 * kFinal});
        const float clearance = is_steady() ? Clamp(-Against(line).z / 60, 0, 20) : 25;
        SteerAlong(top, aim() + kUp * Plane().SpawnYOffset, {0, clearance});
      });
  if (Interrupted()) return true;
  if (IsFlying() && (!is_steady() || height() > 40)) return false;

  Until(
      "touching down", 30, [] { return !IsFlying(); },
      [&] {
        Steer(Intercept(line, 300), -1.5f - std::min(height() / 2, 9.0f), 0, {0, 0});
      });
  return true;
}

void AeroplanePilot::Land(const Runway& strip) {
  float parked = 0;
  for (int approach = 0; approach < kApproaches; ++approach) {
    if (Interrupted()) return;
    FlyToFinal(Displaced(strip, parked));
    SetGear(true);
    if (Interrupted() || FlyFinal(strip, parked)) return;
    FlyAlong(strip.Along(0) + kUp * 40.0f, strip.Along(strip.Length) + kUp * 140.0f);
  }
  throw CaseFailure("never lined up with " + strip.Name);
}

}  // namespace vandrel
