/*
 * Lets a slung magnet pick up tagged loads by touch, carry them on fixed joints and drop them
 * together, while a delivery zone counts them. The classes cooperate through flags on CanMagnet:
 * AttachObject and DettachObj switch isConnect, and DockerEnd sets isInTrash, which bars any later
 * pick-up.
 */
#include "missions/actors/aimant.h"

#include "core/layers.h"
#include "platform/physics/joint.h"
#include "player/control_manager.h"
#include "player/widgets/ctrl_button.h"

namespace vandrel {
namespace {

constexpr float kSettling = 8;  ///< m/s² added to gravity on loads that are not carried

/// The load that a collider belongs to, if it is one.
CanMagnet* LoadOf(const Collider& collider) {
  // A collider with a body is resolved through the body's object, so a load made of several
  // colliders is still found. The result can be null even when the tag matches.
  if (collider.Tag() != "Aimant") return nullptr;
  const RigidBody* body = collider.AttachedBody();
  return body ? body->Owner().Get<CanMagnet>() : collider.Owner().Get<CanMagnet>();
}

}  // namespace

void CanMagnet::OnWake() {
  thisBody = Owner().Need<RigidBody>();
  myAudio = Owner().Need<AudioSource>();
  if (!meshColor) meshColor = Owner().Get<MeshRenderer>();
}

void CanMagnet::OnStep() {
  if (!isConnect) thisBody->AddForce(-kUp * kSettling, ForceMode::Acceleration);
}

void CanMagnet::OnFrame() {
  // Clamping lands on exactly 0, which AttachObject tests for.
  if (countBeforeConnect > 0)
    countBeforeConnect = std::max(countBeforeConnect - Time::Delta(), 0.0f);
}

void CanMagnet::OnTriggerEnter(Collider& other) {
  if (other.Layer() != SlungToolLayer || isConnect || isInTrash) return;
  SetColor(colorActive);
  isTrigerred = true;
}

void CanMagnet::OnTriggerExit(Collider& other) {
  if (other.Layer() != SlungToolLayer) return;
  SetColor(kWhite);
  isTrigerred = false;
}

void CanMagnet::OnCollisionEnter(const Collision& collision) {
  // Touching the magnet makes no knock, and a knock still playing is not restarted.
  if (collision.Other.Layer() == SlungToolLayer || Config::Step != StepPlaying ||
      myAudio->IsPlaying()) {
    return;
  }
  // An impact at 5 m/s plays at 0.65; from 10 m/s up it is full volume.
  myAudio->Volume = 0.3f + 0.7f * std::min(1.0f, Length(collision.RelativeVelocity) / 10);
  myAudio->Play();
}

void Aimant::OnCollisionEnter(const Collision& collision) {
  if (collision.Other.Tag() == "Aimant") AttachObject(LoadOf(collision.Other));
}

void Aimant::AttachObject(CanMagnet* can) {
  // Contacts can repeat for a load already held, so this check also prevents a second joint and a
  // duplicate list entry.
  if (!can || can->isConnect || can->isInTrash || can->countBeforeConnect != 0) return;
  isMagnet = true;
  Owner().Need<AudioSource>().Play();
  can->isConnect = true;
  can->thisBody->SetMass(can->massFly);
  can->SetNormalColor();
  can->Owner().Add<FixedJoint>().Connect(Owner().Need<RigidBody>());
  Config::MyControl->goActionHeliDockerBT->SetState(true, true);
  GetAttachEvent.Raise();
  AttachedObj.emplace_back(*can);
  if (AttachedObj.size() > 1) GetTwoInSameTimeEvent.Raise();
}

void Aimant::DettachObj() {
  if (isMagnet) {
    Owner().Need<AudioSource>().Play();
    for (const Ref<CanMagnet>& can : AttachedObj) {
      can->isConnect = false;
      can->SetDetachColor();
      // Without this second of delay, a load still touching the magnet could be taken again at
      // once.
      can->countBeforeConnect = 1;
      can->thisBody->SetMass(can->massGround);
      if (FixedJoint* joint = can->Owner().Get<FixedJoint>()) {
        joint->SetEnabled(false);  // it lets go now, and goes at the end of the frame
        joint->Remove();
      }
    }
  }
  isMagnet = false;
  AttachedObj.clear();
}

void DockerEnd::Check(Collider& other) {
  CanMagnet* can = LoadOf(other);
  // Runs on entering and on staying, so a load carried in is counted once it is released. Setting
  // isInTrash stops further reports.
  if (!can || can->isInTrash || can->isConnect) return;
  can->isInTrash = true;
  can->SetNormalColor();
  SetOneMoreTrashEvent.Raise(true);
}

}  // namespace vandrel
