/*
 * Keeps a character's model, sounds and shadow in step with its physics object. The character's
 * followPhysics decides who moves the model: when set, SetPositionRotation copies the body's pose
 * onto it, and when clear, the Animator's root motion carries it. The rest turn clip events,
 * steering and the footstep curve into calls, parameters and sounds, and lay the shadow on the
 * ground.
 */
#include "player/character/companions.h"

#include "core/utils.h"
#include "platform/animation.h"
#include "player/boarding/character_interaction.h"
#include "player/character/character.h"
#include "player/control_manager.h"
#include "vehicles/ombre.h"

namespace vandrel {

void AnimatorMovement::OnWake() {
  Owner().Need<Animator>().RootMoved.Subscribe(*this, &AnimatorMovement::ApplyRootMotion);
}

void AnimatorMovement::ApplyRootMotion(Vec3 offset, Quat turn) {
  // While the body leads, root motion is dropped, or it would pull the model off the pose copied
  // from the body.
  if (character->followPhysics) return;
  Owner().SetPose({Owner().Position() + offset, Owner().Rotation() * turn});
}

void AnimatorMovement::SetPositionRotation() {
  Object& physics = character->Owner();
  // A near-zero direction gives no facing to look along, so a character that stops keeps its last
  // one. Turning before the copy below gives the model this frame's facing.
  if (character->isMove && Length(character->horizontalForward) > 1e-5f) {
    physics.SetRotation(LookRotation(character->horizontalForward));
  }
  if (character->followPhysics) Owner().SetPose(physics.WorldPose());
}

void AnimatorEvents::OnWake() {
  Animator& animator = Owner().Need<Animator>();
  animator.OnEvent("StartInteraction").Subscribe(*this, &AnimatorEvents::StartInteraction);
  animator.OnEvent("RetrieveControlToCharacter")
      .Subscribe(*this, &AnimatorEvents::RetrieveControlToCharacter);
  animator.OnEvent("PlayInteractionAudio").Subscribe(*this, &AnimatorEvents::PlayInteractionAudio);
}

void AnimatorEvents::StartInteraction() { character->interaction->StartInteraction(); }

void AnimatorEvents::RetrieveControlToCharacter() {
  character->interaction->RetrieveControlToCharacter();
}

void AnimatorEvents::PlayInteractionAudio() { character->interaction->PlayInteractionAudio(); }

void CharacterSteer::OnWake() { animator = Owner().Get<Animator>(); }

void CharacterSteer::OnFrame() {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  if (!vehicle) return;
  animator->SetFloat("Steering", vehicle->HandsSteering(), speedSteerLerp, Time::Delta());
}

void FootStepController::PlayFootStepAudio() {
  Owner().Need<AudioSource>().PlayOneShot(GameRandom().Pick(dirtSounds));
}

void FootStepController::OnFrame() {
  if (!animator || !character) return;
  const float curve = animator->GetFloat("FootstepCurve");
  if (curve == 0) return;  // a frame that falls on the crossing itself must not hide it
  // The product is negative only when the sign flips. With 0.3, 0, -0.2 the zero frame leaves 0.3
  // stored, so the third gives -0.06 and counts as a step. The curve is stored even when the
  // character is too slow to be heard, so that crossing is not played late.
  const bool footfall = curve * std::exchange(previousFootstepCurve, curve) < 0;
  if (footfall && character->directionMagnitude > 0.1f) PlayFootStepAudio();
}

void PlayAnyOf(const std::vector<AudioClip>& clips, const Object& speaker) {
  AudioSource& source = speaker.Need<AudioSource>();
  // The list must hold at least one clip, since at() throws on an empty one.
  source.Clip = clips.at(Utils::nbRandom(static_cast<int>(clips.size())));
  source.Play();
}

void JumpAudio::PlayJumpStart() const { PlayAnyOf(audioJumpStart, Owner()); }
void JumpAudio::PlayJumpEnd() const { PlayAnyOf(audioJumpEnd, Owner()); }

void OmbreCharacter::OnStep() {
  constexpr float kReach = 1000;
  const Vec3 from = myCharacter->Position() + kUp;
  // With no ground within reach, the fallback acts as level ground 1000 below the start of the
  // ray. Otherwise the shadow sits 0.04 short of the hit, which keeps it just clear of the
  // surface.
  const RayHit hit = Physics::Raycast(from, -kUp, kReach, layerGroundMask)
                         .value_or(RayHit{.Normal = kUp, .Distance = kReach});
  const Vec3 up = Utils::SmoothVector(Owner().Up(), hit.Normal, 6);
  Owner().SetPose({from - kUp * (hit.Distance - 0.04f), LyingOn(up, myCharacter->Euler().y)});
}

}  // namespace vandrel
