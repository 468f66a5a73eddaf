/*
 * Flies the helicopter by turning a point or a line into a velocity, a height and a rise for each
 * frame. Steer cuts these down to what LookAhead finds in the way, then passes them to HoldNose,
 * HoldGroundSpeed and HoldVerticalSpeed. The manoeuvres repeat one of the steering functions in
 * Until until their goal is met, and return early when Interrupted. LandAt first hovers above the
 * spot, then lets the helicopter down under its own gentler rule.
 */
#include "playtest/helicopter_pilot.h"

#include "content/player/controls/control_keys.h"
#include "playtest/helicopter_stick.h"
#include "playtest/pilot_hands.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

constexpr float kSafeClimb = 6;  ///< m/s that it can count on
constexpr float kNear = 20;      ///< metres within which it slides to a point without turning

const HelicopterPhysics& Heli() { return FlownHelicopter(); }
Vec3 Here() { return Heli().Owner().Position(); }
Vec3 WayTo(Vec3 point) { return Utils::ProjectXZ(point - Here()); }
/// Its height by the time that the hands act, as far as it is sinking: an overshoot there meets the
/// ground.
float HeightSoon() { return Here().y + std::min(HelicopterMotion().y, 0.0f) * HandsLag(); }

/// Generous, for timeouts.
float SecondsTo(Vec3 point, HoverStyle style) {
  // For 1500 m at the default speed this gives 90 + 1500 / 15 = 190 s.
  return 90 + Distance(Here(), point) / std::min(15.0f, style.Speed / 2);
}

/// What lies ahead asks for this height soon, and for no more than this speed meanwhile.
struct Outlook {
  // The infinities mean no limit: they drop out of the max and min in Steer when nothing was
  // looked at.
  float Floor = -kInfinity;
  float Speed = kInfinity;
};

Outlook LookAhead(Vec3 way, float clearance) {
  Outlook outlook;
  if (clearance <= 0) return outlook;
  const Vec3 ahead = Normalized(way), aside = Cross(kUp, ahead);
  const float range = std::min(Length(way), 60 + 5 * Heli().Speed);
  // The samples spread out with distance: 6 m apart at the start, 16 m apart at 120 m.
  for (float metres = 0; metres <= range; metres += 6 + metres / 12) {
    for (const float offset : {-9.0f, 0.0f, 9.0f}) {
      const float top = SkylineAt(Here() + ahead * metres + aside * offset);
      outlook.Floor = std::max(outlook.Floor, top + clearance);
      // Only a top that leaves less than 6 m, or less than a smaller clearance, slows it.
      // Otherwise the wish for full clearance just raises the floor.
      const float lack = top + std::min(clearance, 6.0f) - Here().y;
      if (lack <= 0) continue;
      // Leaves time to climb before getting there: 75 m away and 12 m too low, it allows 60 / (1 +
      // 2) = 20 m/s.
      outlook.Speed =
          std::min(outlook.Speed, Utils::ZeroSup(metres - 15) / (1 + lack / kSafeClimb));
    }
  }
  return outlook;
}

/// Flies at `velocity` over the ground, and at `rise` towards `height`, as nearly as what stands
/// within `range` metres allows.
void Steer(Vec3 velocity, float height, float rise, float range, HoverStyle style) {
  const Outlook outlook = LookAhead(Normalized(velocity) * range, style.Clearance);
  float speed = std::min(
      {Length(velocity), style.Speed, outlook.Speed, 1.1f * Heli().FORWARD_MAXSPEED_CURRENT});
  const float nose = Heli().Owner().Euler().y;
  const float heading = style.Facing.value_or(Heading(velocity));
  // It turns before it gathers speed: full speed up to 20 degrees off, half at 45, none from 70.
  if (!style.Facing) speed *= 1 - InverseLerp(20, 70, std::abs(DeltaAngle(nose, heading)));

  HoldNose(heading);
  HoldGroundSpeed(Normalized(velocity) * speed);
  // The more urgent climb wins. For a height 10 m up and a floor 20 m up, with no rise, it takes
  // 22 rather than 11 m/s, which is then limited to 14.
  const float climb =
      std::max(rise + 1.1f * (height - HeightSoon()), 1.1f * (outlook.Floor - HeightSoon()));
  HoldVerticalSpeed(Clamp(climb, -11, 14));
}

}  // namespace

void HelicopterPilot::LetGo() { LetGoOfHelicopter(); }

void HelicopterPilot::StartEngine() {
  if (Interrupted()) return;
  if (!Heli().GetEngineOn()) Tap(keys::kEngine);
  Until(
      "starting the engine", 1, [] { return Heli().GetEngineOn(); }, [] {});
}

void HelicopterPilot::LiftOff(float height) {
  if (Interrupted()) return;
  StartEngine();
  const float top = Here().y + height;
  // The climb tapers from 12 m/s at the start of a 10 m lift to 2 at the top, so it does not creep
  // over the last metre.
  Until(
      "lifting off", 15 + height, [&] { return Here().y >= top; },
      [&] { HoldVerticalSpeed(2 + top - Here().y); });
}

void HelicopterPilot::SteerAt(Vec3 point, HoverStyle style) {
  const Vec3 way = WayTo(point);
  // No faster than lets it reach the point's height on the way, and turn onto it.
  const float climbing = std::abs(point.y - Here().y) / kSafeClimb;
  const float turning =
      Angle(way, Utils::ProjectXZ(Heli().Owner().Forward())) / Degrees(Heli().TURN_MAXSPEED);
  // The slowest need sets the time: 600 m away and 120 m higher takes 20 s of climbing, so 30 m/s.
  // The 0.1 avoids dividing by zero when it is level and already facing the point.
  const float speed = Length(way) / std::max({climbing, 3 * turning, 0.1f});
  Steer(Normalized(way) * std::max(speed, 8.0f), point.y, 0, Length(way), style);
}

void HelicopterPilot::SteerAlong(Vec3 from, Vec3 to, HoverStyle style) {
  // The two ends must lie apart as seen from above, since the slope divides by this length.
  const Vec3 line = Utils::ProjectXZ(to - from);
  const float slope = (to.y - from.y) / Length(line);
  const float along = std::max(Dot(-WayTo(from), Normalized(line)), 0.0f);
  // Aims ahead of its place on the line, 75 m at 40 m/s, so that it joins the line at a shallow
  // angle.
  const Vec3 aim = from + Normalized(line) * (along + 15 + 1.5f * Heli().Speed);
  // Keeps the climb along the line to 9 m/s: 30 m/s over the ground at a slope of 0.3. On a level
  // line the quotient is infinite and the style's speed holds.
  const float speed = std::min(style.Speed, 1.5f * kSafeClimb / std::abs(slope));
  Steer(Normalized(WayTo(aim)) * speed, from.y + slope * along, slope * Heli().SpeedForward,
        Length(WayTo(to)), style);
}

void HelicopterPilot::SteerToHover(Vec3 point, HoverStyle style, Vec3 velocity) {
  const Vec3 way = WayTo(point);
  const float distance = Length(way);
  // The style is a copy, so the heading is chosen afresh each frame: the target's own if it moves
  // faster than 3 m/s, or else wherever the nose points.
  if (distance < kNear && !style.Facing) {
    style.Facing = Length(velocity) > 3 ? Heading(velocity) : Heli().Owner().Euler().y;
  }
  // The clearance shrinks on the way in, to 12 m at 50 m away and 4 m at 10, or it could never
  // come down to a low point.
  style.Clearance = distance < 6 ? 0 : std::min(style.Clearance, 2 + distance / 5);
  Steer(Utils::ProjectXZ(velocity) + 0.6f * way, point.y, velocity.y, distance, style);
}

void HelicopterPilot::FlyTo(Vec3 point, HoverStyle style, float reach) {
  if (Interrupted()) return;
  Until(
      "flying", SecondsTo(point, style), [&] { return Length(WayTo(point)) <= reach; },
      [&] { SteerAt(point, style); });
}

void HelicopterPilot::FlyAlong(Vec3 from, Vec3 to, HoverStyle style) {
  if (Interrupted()) return;
  // Already past `to`, the line would count as finished at once, so it goes back to the beginning
  // first.
  if (Dot(WayTo(to), to - from) <= 0) FlyTo(from, style);
  Until(
      "following a line", SecondsTo(to, style), [&] { return Dot(WayTo(to), to - from) <= 0; },
      [&] { SteerAlong(from, to, style); });
}

void HelicopterPilot::HoverAt(Vec3 point, float reach, HoverStyle style) {
  if (Interrupted()) return;
  // `reach` serves twice, as metres from the point and as the highest m/s.
  Until(
      "coming to a hover", SecondsTo(point, style),
      [&] { return Distance(Here(), point) <= reach && Heli().Speed <= reach; },
      [&] { SteerToHover(point, style); });
}

float HelicopterPilot::LandAt(Vec3 ground, HoverStyle style) {
  if (Interrupted()) return 0;
  const Vec3 resting = ground + kUp * Heli().SpawnYOffset;
  HoverAt(resting + kUp * 5.0f, 2.5f, style);

  // Holds the sinking last read while steering down, which is the speed given back for the touch.
  float sink = 0;
  Until(
      "setting down", 20, [] { return Heli().IsOnGround; },
      [&] {
        const float height = Here().y - resting.y;
        sink = -Heli().SpeedAltitude;
        HoldGroundSpeed(0.6f * WayTo(resting));
        // Any more of the collective would lift it off again as it touched.
        HoldVerticalSpeed(-0.7f - 0.5f * Utils::ZeroSup(height), 0.1f);
      });
  return sink;
}

}  // namespace vandrel
