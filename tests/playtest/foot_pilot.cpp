/*
 * Plays the character by holding the left stick and tapping jump, one game frame at a time. The
 * waiting manoeuvres all run in Until, which steers, runs a frame, and then looks for death and
 * for the deadline. On foot, FindWay picks the heading by probing with IsClear, and keeps its side
 * of an obstacle between frames. Under the canopy, SteerGliderAt weighs the distance left against
 * the time left to sink.
 */
#include "playtest/foot_pilot.h"

#include "core/layers.h"
#include "core/utils.h"
#include "platform/physics.h"
#include "player/camera/camera_move.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "playtest/pilot_hands.h"
#include "playtest/runner.h"
#include "playtest/seen_motion.h"

namespace vandrel {

using enum Character::StatusEnum;

namespace {

SeenMotion seen_motion;

const Object& Body() { return Config::MyCharacter->Owner(); }
Vec3 WayTo(Vec3 point) { return Utils::ProjectXZ(point - Body().Position()); }

void HoldStick(Vec2 stick) {
  Deflect(PadAxis::LeftX, stick.x);
  Deflect(PadAxis::LeftY, stick.y);
}

/// Whether a few steps that way are free of walls and of water.
bool IsClear(float heading, float reach) {
  const Vec3 way = HeadingDirection(heading), feet = Body().Position();
  const LayerMask solids = ~MaskOf(PlayerCharacterLayer);
  // Six sphere casts sweep a lane 0.8 m wide. The lowest spheres span 0.3 to 0.7 m above the feet,
  // so lower steps do not count as walls.
  for (const float height : {0.5f, 1.0f, 1.5f}) {
    for (const float aside : {-0.2f, 0.2f}) {
      const Vec3 from = feet + kUp * height + Cross(kUp, way) * aside - way * 0.1f;
      const auto hit = Physics::SphereCast(from, 0.2f, way, reach, solids, Triggers::Skip);
      if (hit && !Utils::isHorizontale(hit->Normal)) return false;
    }
  }
  // Each ray starts 2 m above the feet and is 7 m long, so a drop of more than 5 m counts as
  // blocked, just as water does.
  for (const float ahead : {0.4f * reach, reach}) {
    for (const float aside : {-0.5f, 0.5f}) {
      const Vec3 above = feet + way * ahead + Cross(kUp, way) * aside + kUp * 2.0f;
      const auto footing = Physics::Raycast(above, -kUp, 7, solids, Triggers::Skip);
      if (!footing || footing->Other->Layer() == WaterLayer) return false;
    }
  }
  return true;
}

}  // namespace

void FootPilot::Until(const char* doing, float seconds, const std::function<bool()>& done,
                      const std::function<void()>& steer) {
  const double deadline = Time::RealNow() + seconds;
  // Death and the deadline are checked before `done` is asked again, so reaching the goal in a
  // frame that ends too late still fails. If `done` holds at the start, no frame is run.
  while (!done()) {
    steer();
    next_frame_();
    if (Character::CurrentStatus() == Dead) throw CaseFailure(fmt::format("died {}", doing));
    if (Time::RealNow() > deadline) {
      const Vec3 at = Body().Position();
      throw CaseFailure(
          fmt::format("stuck {} at ({:.0f}, {:.0f}, {:.0f})", doing, at.x, at.y, at.z));
    }
  }
  HoldStick({0, 0});
}

float FootPilot::FindWay(Vec3 point) {
  const float straight = Heading(WayTo(point));
  // Looks no farther than the point itself, so a wall behind it does not cause a detour.
  const float reach = std::min(Length(WayTo(point)), 4.0f);
  if (IsClear(straight, reach)) {
    detour_side_ = 0;
    return straight;
  }
  // It keeps to one side of an obstacle, or it would dither in front of it.
  for (float off = 15; off <= 180; off += 15) {
    // With the straight way at 90 degrees it tries 105, 75, 120, 60 and so on. Once a side is
    // chosen the other is skipped, until the straight way is clear again.
    for (const float side : {1.0f, -1.0f}) {
      if (side == -detour_side_ || !IsClear(straight + side * off, reach)) continue;
      detour_side_ = side;
      return straight + side * off;
    }
  }
  // With every heading blocked it pushes straight on, and the time limit in Until ends a walk that
  // gets nowhere.
  return straight;
}

void FootPilot::WalkTo(Vec3 point, float reach) {
  WalkTowards(point, [&] { return Length(WayTo(point)) <= reach; });
}

void FootPilot::WalkTowards(Vec3 point, const std::function<bool()>& arrived) {
  detour_side_ = 0;
  Until("walking", 40 + Length(WayTo(point)), arrived, [&] {
    // The stick points as seen from the camera, and the character takes four fifths of its angle.
    const float off_view = DeltaAngle(Config::MyCamera->Owner().Euler().y, FindWay(point));
    // Dividing by 0.8 makes up for the four fifths: a way 40 degrees off the view needs the stick
    // at 50.
    const Vec3 stick = HeadingDirection(Clamp(off_view / 0.8f, -160, 160));
    // The push eases off from 3 m away, down to 0.4 at 1.2 m and nearer.
    HoldStick(Vec2(stick.x / 0.8f, stick.z) * Clamp(Length(WayTo(point)) / 3, 0.4f, 1));
  });
}

void FootPilot::PressJumpButton() { Tap(keys::kJump, next_frame_); }

void FootPilot::Jump() {
  // Waits for the jump to show first: the character still counts as on the ground until then, and
  // the wait for the landing would end at once.
  Until(
      "jumping", 3, [] { return Character::CurrentStatus() == Jumping; },
      [this] { PressJumpButton(); });
  Until(
      "landing", 10, [] { return Character::CurrentStatus() == Ground; }, [] {});
}

void FootPilot::SteerGliderAt(Vec3 point) {
  const Character& glider = *Config::MyCharacter;
  const Vec3 way = WayTo(point);
  const float off = DeltaAngle(Body().Euler().y, Heading(way));
  const Vec3 velocity = glider.body->Velocity();
  // With a gamepad, the sinking as the character measured it.
  const Vec3 motion =
      Motion(seen_motion, Body().Position(), {velocity.x, glider.SpeedAltitude, velocity.z});
  // Both parts are at least 1, so being level with the point or rising cannot give a zero or
  // negative time. From 100 m above, sinking at 5 m/s, 20 s are left.
  const float seconds_left =
      std::max(Body().Position().y - point.y, 1.0f) / std::max(-motion.y, 1.0f);

  // The canopy is slow to change its pace, so it asks for more than the change that it needs.
  const float needed = Length(way) * std::cos(Radians(off)) / seconds_left;
  // For 200 m dead ahead in 20 s it needs 10 m/s; moving at 8, it asks for 10 + 2 * 2 = 14.
  const float wanted =
      needed + 2 * (needed - Dot(PlaysAtKeyboard() ? motion : velocity, Body().Forward()));
  const Vec2 cruise = glider.GLIDER_MAXSPEED_FWD;
  // At cruise.x the stick is level and at cruise.y it is half forward. Below half of cruise.x it
  // is pulled back instead.
  const float push = wanted > cruise.x / 2
                         ? InverseLerp(cruise.x, cruise.y, wanted) / 2
                         : -0.11f - InverseLerp(0, glider.GLIDER_MAXSPEED_BACK.x, wanted);
  // Sideways the stick is full from 20 degrees off, and half at 10.
  HoldStick({Clamp(off / 20, -1, 1), push});
}

void FootPilot::GlideTo(Vec3 point) {
  Until(
      "opening the canopy", 5, [] { return Character::CurrentStatus() == Paraglider; },
      [this] { PressJumpButton(); });
  Until(
      "gliding", 60 + Body().Position().y, [] { return Character::CurrentStatus() == Ground; },
      [&] { SteerGliderAt(point); });
}

}  // namespace vandrel
