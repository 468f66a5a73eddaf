/*
 * Moves the chase camera in two stages. Calls from outside choose a target and set goals for
 * distance, height and angle; Chase then eases the live values towards those goals in each physics
 * step and poses the camera. A fixed vehicle view, marked by a nonzero currentCameraPosition,
 * skips Chase and is copied from its mount after the frame. Once the game is lost, both callbacks
 * give way to a slow drift.
 */
#include "player/camera/camera_move.h"

#include "core/cos_sin_fast.h"
#include "core/utils.h"
#include "platform/render.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

namespace {

// Half the side of a square about the origin, since x and z are tested separately: (9000, 9000) is
// still inside, though some 12,700 m out.
constexpr float kWorldEdge = 10000;

}  // namespace

void CameraMove::OnWake() {
  Config::MyCamera = this;
  thisCam = Owner().Need<Camera>();
  maxAngleCamFollowPitch = CAR_maxAngleCamFollowPitch;
}

void CameraMove::PlayChangeSound() const { Owner().Need<AudioSource>().Play(); }

// Mode::None keeps the old target and framing. The car and aircraft modes need
// MyControl->MyVehicle to be set before the call.
void CameraMove::ChangeFocusCam(Mode controler, bool init) {
  currentCameraPosition = 0;
  rotateView = kZero;
  currentDist = 0;
  isShaking = false;
  thisCam->NearClip = 0.4f;

  if (controler == Mode::Character) {
    Follow(Config::MyCharacter->Owner(), CHAR);
  } else if (controler == Mode::Car) {
    Follow(Config::MyControl->MyVehicle->Owner(), CAR);
    maxAngleCamFollowPitch = CAR_maxAngleCamFollowPitch;
  } else if (controler != Mode::None) {
    const VehiclePhysics& vehicle = *Config::MyControl->MyVehicle;
    // A copy, so AIRPLANE itself stays unchanged. The vehicle overrides three values; minAngle,
    // rotationDamping and cameraChangeSpeed still come from AIRPLANE.
    Framing framing = AIRPLANE;
    framing.DistanceDefault = vehicle.CAMERA_DistanceDefault;
    framing.AngleDefault = vehicle.CAMERA_AngleDefault;
    framing.VectorUP = vehicle.CAMERA_VectorUP;
    // Mount 0 is the object that the chase orbits, so a vehicle needs at least that one; higher
    // indices are the fixed views.
    Follow(*vehicle.CameraPostions.at(0), framing);
    maxAngleCamFollowPitch = vehicle.CAMERA_maxAngleCamFollowPitch;
    thisCam->NearClip = vehicle.CAMERA_NEARCLIP;
  }

  if (!init) {
    // Has to come after Follow, which sets the length of the glide for the new target.
    isPlayerTransition = cameraChangeSpeed;
    PlayChangeSound();
  } else if (target) {
    // A cut: nothing is left of the last glide, and it starts out behind the target.
    isPlayerTransition = 0;
    currentRotationAngle = target->Euler().y;
    distance = InitDistance;
    // Poses the camera at once instead of waiting for the next step. With no glide left, Chase
    // puts targetPosition straight on the target.
    Chase();
  }
}

// Direction and height jump to their goals here, but distance does not: it eases over the
// following steps, from InitDistance after a cut.
void CameraMove::Follow(Object& subject, const Framing& framing) {
  target = subject;
  SetAngleAndUp(framing.DistanceDefault, framing.AngleDefault, framing.VectorUP);
  backwardUp = goalBackwardUp;
  vectorUP = goalVectorUP;
  minAngle = framing.minAngle;
  rotationDamping = framing.rotationDamping;
  cameraChangeSpeed = framing.cameraChangeSpeed;
}

void CameraMove::SetAngleAndUp(float dist, float angle, float up) {
  goalDistance = dist;
  ChangeCameraAngle(angle);
  goalVectorUP = up;
}

// The sine is set against a backward part of 1, so the resulting elevation is atan(sin(angle)): 30
// gives (0, 0.5, -1), about 26.6 degrees.
void CameraMove::ChangeCameraAngle(float angle) {
  goalBackwardUp = Normalized(Vec3(0, std::sin(Radians(angle)), -1));
}

void CameraMove::ChangeCameraPosition(int state) {
  PlayChangeSound();
  currentCameraPosition = state;
  cameraChangeSpeed = 1.5f;
  // Only the chase view glides. It sets out from targetPosition, which OnAfterFrame has kept at
  // the fixed view's place.
  isPlayerTransition = state == 0 ? cameraChangeSpeed : 0;
  thisCam->NearClip = state == 1 ? 0.25f : state == 2 ? 0.5f : 3;
}

// Changes goals, so the view swings over gradually. The new minAngle takes effect at the next
// setRotate, which does the clamping.
void CameraMove::ChangeCameraCharacterPos(OnFoot pos) {
  isShaking = pos != OnFoot::Ground;
  thisCam->NearClip = isShaking ? 1.4f : 0.4f;
  switch (pos) {
    case OnFoot::Ground:
      SetAngleAndUp(CHAR.DistanceDefault, CHAR.AngleDefault, CHAR.VectorUP);
      minAngle = CHAR.minAngle;
      break;
    case OnFoot::Falling:
      SetAngleAndUp(CHAR.DistanceDefault, CHAR.AngleDefault + 20, 0.9f);
      minAngle = {-80, 40};
      speedShake = 8;
      ampShake = 0.01f;
      break;
    case OnFoot::Gliding:
      // The height looked at comes from the paraglider's pivot, to keep character and canopy in
      // view together.
      SetAngleAndUp(6, CHAR.AngleDefault,
                    0.8f * Config::MyCharacter->ParagliderPivot->LocalPosition().y);
      minAngle = {-50, 50};
      speedShake = 1.6f;
      ampShake = 0.05f;
      break;
  }
}

void CameraMove::setRotate(float x, float y, float z) {
  rotateView += Vec3(x, y, z);
  // Only pitch is limited; a minAngle of {0, 0} pins it at 0. Yaw is not wrapped, so an orbit of
  // 350 degrees unwinds all the way back.
  rotateView.x = Clamp(rotateView.x, minAngle.x, minAngle.y);
}

void CameraMove::OnStep() {
  if (Config::Step == StepLost) return DriftAway();
  countWinning = 0;
  if (currentCameraPosition != 0 || !target) return;
  Chase();
  // Chase has just rewritten the whole pose, so the offset is added to a fresh position and does
  // not build up from step to step.
  if (isShaking) Shake();
}

void CameraMove::OnAfterFrame() {
  if (Config::Step == StepLost) return DriftAway();

  const Vec3 reach = glm::abs(Owner().Position());
  // Tests the camera's position, which serves on foot and in a vehicle alike. Further frames
  // beyond the edge are harmless, as Kill ignores a dead player.
  if (std::max(reach.x, reach.z) > kWorldEdge && Config::Step == StepPlaying) {
    Config::LostDirectShow = true;
    Character::Kill(0, "Sorry, you have gone too far...");
  }
  if (currentCameraPosition != 0) {
    const auto& views = Config::MyControl->MyVehicle->CameraPostions;
    Owner().SetPose(views.at(currentCameraPosition)->WorldPose());
    targetPosition = Owner().Position();
  }
}

void CameraMove::Chase() {
  if (isRetourAngleNormal) ReturnOrbit();

  const Vec3 aim = target->Position() + target->Up() * vectorUP;
  if (isPlayerTransition > 0) {
    isPlayerTransition -= Time::kStep;
    // The share is taken of the gap still left, and it grows to 1 as time runs out. With a 3
    // second glide and 1.5 seconds to go, one step closes half of the remaining gap.
    targetPosition = Lerp(targetPosition, aim, 1 - isPlayerTransition / cameraChangeSpeed);
  } else {
    targetPosition = aim;
  }

  FollowGoals();
  // A fixed share for each step: at 0.05, a target 40 degrees away is followed by 2 degrees, then
  // 1.9.
  currentRotationAngle = LerpAngle(currentRotationAngle, target->Euler().y, rotationDamping);
  FollowPitch();

  // Points from the target to the camera: backwardUp is tilted by the followed pitch first, then
  // turned by yaw and orbit.
  const Vec3 direction = FromEuler(rotateView + kUp * currentRotationAngle) *
                         (AngleAxis(angleTargetOnGround, kRight) * backwardUp);
  // May shorten distance, so it must run before the pose is set.
  if (isPlayerTransition <= 0) AvoidObstacles(direction, BlockingLayers());
  Owner().SetPose(
      {targetPosition + direction * (distance + currentDist), LookRotation(-direction)});
}

void CameraMove::ReturnOrbit() {
  if (glm::all(glm::lessThanEqual(glm::abs(rotateView), Vec3(0.1f)))) {
    rotateView = kZero;
    return;
  }
  constexpr float kSmoothTime = 0.3f, kTopSpeed = 140;
  // Aiming at most 42 degrees ahead (140 * 0.3) keeps the return near 140 degrees a second: from
  // an orbit of 100 it heads for 58, not 0.
  const Vec3 within_reach = MoveTowards(rotateView, kZero, kTopSpeed * kSmoothTime);
  rotateView = SmoothDamp(rotateView, within_reach, velocity, kSmoothTime, Time::kStep);
}

// Also what lets the camera back out after AvoidObstacles has pulled it in.
void CameraMove::FollowGoals() {
  distance = Lerp(distance, goalDistance, 6 * Time::kStep);
  vectorUP = Lerp(vectorUP, goalVectorUP, 6 * Time::kStep);
  backwardUp = Lerp(backwardUp, goalBackwardUp, 2 * Time::kStep);
}

void CameraMove::FollowPitch() {
  const Mode mode = Config::PlayerControl;
  if (mode == Mode::Character || mode == Mode::None) {
    angleTargetOnGround = 0;
    return;
  }
  // Level flight gives 90 - 90 = 0 and a nose 20 degrees down gives 20. In these limits x is the
  // upper bound and y the lower, the reverse of minAngle.
  const float nose_down =
      Clamp(Angle(kUp, target->Forward()) - 90, maxAngleCamFollowPitch.y, maxAngleCamFollowPitch.x);
  angleTargetOnGround =
      Lerp(angleTargetOnGround, nose_down, (mode == Mode::Car ? 1 : 2) * Time::kStep);

  if (mode != Mode::Airplane) return;
  const float pull = std::abs(Config::MyControl->MyAircraft->Pitch);
  // Pitch counts in both directions. At full stick and a goalDistance of 10, the camera slowly
  // backs off towards 3 m extra.
  currentDist = Lerp(currentDist, pull * goalDistance * 0.3f, 0.3f * Time::kStep);
}

LayerMask CameraMove::BlockingLayers() const {
  switch (Config::PlayerControl) {
    case Mode::Airplane:
      return 0;
    case Mode::Character: {
      // On foot it passes through walls, but not into a vehicle parked behind the character.
      // Not while boarding, when the character stands in the vehicle's body.
      const Ref<Character>& character = Config::MyCharacter;
      return character && character->canControl ? MaskOf(PlayerVehicleLayer) : 0;
    }
    default:
      return layerMask;
  }
}

void CameraMove::AvoidObstacles(Vec3 direction, LayerMask blocking) {
  if (blocking == 0) return;
  // Casts over goalDistance, not the current distance, so an obstacle still holds the camera in
  // while distance is easing outwards. A hit applies at once.
  const auto hit = Physics::SphereCast(targetPosition, 0.35f, direction, goalDistance, blocking);
  if (!hit) return;
  const RigidBody* body = hit->Other->AttachedBody();
  // A vehicle whose body is kinematic, or that has none, still blocks the view.
  const bool own_vehicle =
      hit->Other->Layer() == PlayerVehicleLayer && body && !body->IsKinematic();
  if (!own_vehicle) distance = hit->Distance;
}

void CameraMove::Shake() {
  // The three phases run at different speeds, two of them backwards, so the sway does not settle
  // into a simple loop.
  const float turn = Time::kStep * speedShake;
  const float a = CosSinFast::Advance(countShake.x, turn);
  const float b = CosSinFast::Advance(countShake.y, turn * -1.2f);
  const float c = CosSinFast::Advance(countShake.z, turn * -1.45f);
  Owner().SetLocalPosition(Owner().LocalPosition() +
                           ampShake * Vec3(-(a + b + c), a - b, 0.7f * (a - b + c)));
}

// Backs off at 1 m/s and rises at 0.5 m/s until countWinning reaches 10. OnStep zeroes the count
// while the game is not lost, ready for the next loss.
void CameraMove::DriftAway() {
  countWinning += Time::Delta();
  if (countWinning >= 10) return;
  Owner().SetPosition(Owner().Position() + (0.5f * kUp - Owner().Forward()) * Time::Delta());
}

}  // namespace vandrel
