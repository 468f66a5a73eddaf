/*
 * Moves and sounds the parts of an aircraft that show its state: control surfaces, propellers,
 * brakes, model tilt, wheels and spray. OnFrame does most of it from the current stick and thrust
 * values, and a crash or a jump cuts it short. It also runs down the two waits that CheckLanding
 * and Rotate consult. ShowSurfaceSpeed is the exception, since StepSurface calls it.
 */
#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/engine.h"

namespace vandrel {
namespace {

/// The rates below are in degrees for each sixtieth of a second.
float Ticks() { return 60 * Time::Delta(); }

/// Turns it toward `goal` about `axis`; gives the turn, in degrees.
float Deflect(const Ref<Object>& surface, Vec3 axis, float goal) {
  if (!surface) return 0;
  // The helper's step is meant for one sixtieth of a second, so at 30 frames a second Ticks() is 2
  // and doubles it. The dot product picks one angle out of the three, which works because the axes
  // passed are kRight and kUp.
  const float turn =
      Ticks() * Utils::DividedFollowAngleStep(Dot(surface->LocalEuler(), axis), goal, 10);
  if (turn != 0) surface->Rotate(axis * turn);
  return turn;
}

}  // namespace

void AircraftPhysics::OnFrame() {
  // The trailer follows its mount only in flight. Once SettleOnSurface clears the flag it stays
  // where it was.
  if (bTrailerAile) TrailerAutonome->SetPose(TrailerEffect->WorldPose());
  // Calls ShowFastProp directly, since SetFastProp does nothing for a model without discs.
  if (IsCrashed) return ShowFastProp(false);
  if (IsJumpingOut) return GlideEmpty();

  if (Status == StatusEnum::Fly) OfferJumpOut();
  SquealBrakes();
  if (currentGroundWait > 0) currentGroundWait -= Time::Delta();
  if (currentFlyWait > 0) currentFlyWait -= Time::Delta();
  MoveSurfaces();
  if (!DisableThrust) SpinPropellers();
  if (FixHorizontalAngle) TiltModel();
}

void AircraftPhysics::SetFastProp(bool yes) {
  // Without discs the switch is refused, or the blades would be hidden with nothing in their
  // place.
  if (!ModeleHeliceFast.empty()) ShowFastProp(yes);
}

void AircraftPhysics::ShowFastProp(bool yes) {
  fastProp = yes;
  for (const Ref<Object>& blades : ModeleHelice) {
    if (blades) blades->SetActive(!yes);
  }
  for (const Ref<Object>& disc : ModeleHeliceFast) {
    if (disc) disc->SetActive(yes);
  }
}

void AircraftPhysics::SquealBrakes() {
  if (!Breaks) {
    audioOnceBrake = false;
  } else if (!audioOnceBrake && Status == StatusEnum::Ground) {
    if (Speed01 > 0.4f) myAudioBrake->Play();
    // Set even when it was too slow to squeal, so gaining speed with the brake held makes no sound
    // later. A brake held since before touchdown leaves it unset, and so can squeal on landing.
    audioOnceBrake = true;
  }
}

void AircraftPhysics::MoveSurfaces() {
  const float pitch = Pitch * MODELE_MAXANGLE;
  const float roll = Roll * MODELE_MAXANGLE;
  for (const auto& part : {ModelePitchL, ModelePitchR}) Deflect(part, kRight, pitch * inversePitch);
  for (const auto& part : {ModeleRollL, ModeleRollL2}) Deflect(part, kRight, roll * inversePitch);
  // The right side takes the opposite sign to the left, so one aileron rises as the other drops.
  for (const auto& part : {ModeleRollR, ModeleRollR2}) Deflect(part, kRight, -roll * inversePitch);
  // The other rudders follow the first one's turn, so each keeps its own set.
  const float rudder = Deflect(ModeleRudder, kUp, -roll);
  for (const auto& part : {ModeleRudder2, ModeleRudder3}) {
    if (part && rudder != 0) part->Rotate(kUp * rudder);
  }
  Deflect(ModeleWheelF, kUp, roll);
}

void AircraftPhysics::SpinPropellers() {
  const float command = currentThrustCmd;
  // Degrees for each tick. At a command of 0.2 the discs turn by -30 * (0.2 + 0.1) = -9. The
  // blades, with currentStarting at 0.5, turn by the larger of 15 and 11, so the starter still
  // drives them at low thrust.
  const float rate =
      fastProp ? -30 * (command + 0.1f * Sign(command))
               : Sign(command) * std::max(30 * MyEngine->currentStarting, 55 * std::abs(command));
  for (const Ref<Object>& propeller : fastProp ? ModeleHeliceFast : ModeleHelice) {
    propeller->Rotate({0, 0, Ticks() * rate});
  }

  // With the engine off the propeller may still turn, but the sound keeps its last volume and
  // pitch.
  if (!GetEngineOn()) return;
  const float power = Clamp01(std::abs(command));
  AudioLoopProp->Volume = 0.6f + 0.4f * power;
  AudioLoopProp->Pitch = 0.8f + 0.4f * power;
}

void AircraftPhysics::TiltModel() {
  const bool flying = Status == StatusEnum::Fly;
  // At 60 frames a second this closes a sixth of the gap each frame on a surface, but only 1/150
  // in flight. LerpAngle goes the short way, so 350 reaches level through 360.
  const float tilt = LerpAngle(MainModel->LocalEuler().x, flying ? 0 : HorizontalAngle,
                               (flying ? 0.4f : 10) * Time::Delta());
  MainModel->SetLocalEuler({tilt, mainTransformYrot, 0});
}

void AircraftPhysics::ShowSurfaceSpeed() {
  if (Status == StatusEnum::Ground) {
    // 242 rpm gives 0.5, so a volume of 0.4 and a pitch of 0.85. A negative reading is clamped to
    // silence.
    const float rumble = Clamp01(FrontWheel->Rpm() / 484);
    myAudioWheel->Volume = 0.8f * rumble;
    myAudioWheel->Pitch = 0.7f + 0.3f * rumble;
    return;
  }

  for (const Ref<ParticleSystem>& spray : WaterRLR) {
    // A Speed01 of 0.04 gives no spray, 0.2 gives 10 raised to 25, and 0.8 gives 40.
    SetEmissionRate(*spray, Speed01 < 0.05f ? 0 : Clamp(50 * Speed01, 25, 50));
    const Vec3 angles = spray->Owner().LocalEuler();
    spray->Owner().SetLocalEuler({-35 * Speed01, angles.y, angles.z});
  }
  myAudioWater->Volume = Speed01;
  myAudioWater->Pitch = 0.8f + 0.7f * Speed01;
}

}  // namespace vandrel
