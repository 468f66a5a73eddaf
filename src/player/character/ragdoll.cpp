/*
 * Turns a living character into a loose body and handles the sounds and blood that follow.
 * EnableRagdoll removes the character's working parts, switches the limbs into physics with a
 * shared velocity, then tells the BloodController of the death. From then on each BloodPart sends
 * its impacts to that one controller, which ignores them until the death is recorded.
 */
#include "player/character/ragdoll.h"

#include "core/utils.h"
#include "platform/animation.h"
#include "player/boarding/character_interaction.h"
#include "player/character/character.h"
#include "player/character/companions.h"
#include "player/control_manager.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

using Mode = Config::PlayerControlEnum;

void RagdollController::EnableRagdoll(float force) {
  if (!std::exchange(isAlive, false)) return;
  SetVehiclesSolidToCharacter(false);
  character->originalParent->SetParent(nullptr);

  // Worked out before the loop below removes the character's body, whose velocity Throw may read.
  const Vec3 velocity = Throw(force) - kRight * (1.4f * Utils::nbRandomSens());
  for (Component* part : std::initializer_list<Component*>{
           character->animator.Get(), Owner().Get<AnimatorMovement>(),
           Owner().Get<CharacterSteer>(), character->Owner().Get<Collider>(), character->body.Get(),
           character->interaction.Get(), character.Get()}) {
    part->SetEnabled(false);
    part->Remove();
  }

  SetLimp(true);
  for (RigidBody* limb : Owner().GetAllBelow<RigidBody>()) {
    // The same velocity on each limb, with no spin, makes the body leave in one piece. The limbs
    // are enabled first, by SetLimp.
    limb->SetVelocity(velocity);
    limb->SetAngularVelocity(kZero);
  }
  BloodController& blood = *Config::MyBlood;
  Config::PlayerControl == Mode::Character ? blood.GoDeathWithoutCry() : blood.GoDeath();
}

// The body keeps a share of its speed and gets a push upwards: a car at 20 m/s gives 15 along its
// path plus 7 up. Only the aircraft cases use force. Boat and None fall to the default, which
// takes the horizontal part of the character's own velocity.
Vec3 RagdollController::Throw(float force) const {
  const Ref<VehiclePhysics>& vehicle = Config::MyControl->MyVehicle;
  switch (Config::PlayerControl) {
    case Mode::Car:
      return 0.75f * vehicle->thisRigidbody->Velocity() + kUp * 7.0f;
    case Mode::Airplane:
    case Mode::Helicopter:
      return 0.25f * vehicle->thisRigidbody->Velocity() + kUp * (12 * force);
    default:
      return 0.2f * Utils::ProjectXZ(character->body->Velocity()) + kUp * 5.0f;
  }
}

// While it lives, the limbs are out of the physics altogether and cost nothing to animate.
void RagdollController::SetLimp(bool limp) {
  for (RigidBody* limb : Owner().GetAllBelow<RigidBody>()) limb->SetEnabled(limp);
  for (Collider* shape : Owner().GetAllBelow<Collider>()) shape->SetEnabled(limp);
  for (Joint* joint : Owner().GetAllBelow<Joint>()) joint->SetEnabled(limp);
}

void BloodController::OnWake() { Config::MyBlood = this; }

void BloodController::GoDeath() {
  if (std::exchange(isDead, true)) return;
  PlayHurt();
  Bleed(Config::MyCharacter->Owner().Position());
}

void BloodController::GoDeathWithoutCry() {
  if (std::exchange(isDead, true)) return;
  // Borrows the impact path for a thud and blood at once: 10 is above its threshold of 4, and
  // isDead has just been set, without which the call would do nothing.
  GetColisionFromPart(Config::MyCharacter->Owner().Position(), 10);
}

void BloodController::GetColisionFromPart(Vec3 position, float velocity) {
  // The 0.3 s gap is shared by the whole body, so limbs that land together make one thud. After a
  // hit at 10.0 s, nothing more counts until 10.3 s.
  if (!isDead || velocity < 4 || Time::Now() < next_thud_) return;
  next_thud_ = Time::Now() + 0.3;
  PlayHit();
  Bleed(position);
}

void BloodController::PlayHurt() const { PlayAnyOf(isMale ? audioHurtM : audioHurtF, Owner()); }
void BloodController::PlayHit() const { PlayAnyOf(audioHit, Owner()); }

void BloodController::Bleed(Vec3 position) const {
  Instantiate(effectBlood, Pose{position + kUp * 0.3f});
}

void BloodPart::OnCollisionEnter(const Collision& collision) {
  Config::MyBlood->GetColisionFromPart(collision.Contacts.front().Point,
                                       Length(collision.RelativeVelocity));
}

}  // namespace vandrel
