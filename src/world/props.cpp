/*
 * Reacts to the player touching scenery: glass shatters, buoys are pulled back to their mooring,
 * and fixed objects become free bodies. The handlers filter by layer first, and the vehicle test
 * is shared by those that respond to collisions. What they set off is then left to the physics
 * engine or to a delayed destruction.
 */
#include "world/props.h"

#include "core/config.h"
#include "core/layers.h"
#include "missions/vandrel.h"
#include "platform/render.h"

namespace vandrel {
namespace {

bool IsByPlayerVehicle(const Collision& collision) {
  return collision.Other.Owner().Layer() == PlayerVehicleLayer;
}

}  // namespace

void BreakableGlass::OnTriggerEnter(Collider& other) {
  const int layer = other.Owner().Layer();
  if (layer == PlayerVehicleLayer || layer == PlayerCharacterLayer) Break(other.Owner().Position());
}

void BreakableGlass::Break(Vec3 struck_from) {
  constexpr float kBlast = 3, kBlastRadius = 5;
  // Sets the flag and tests its old value in one go, so a second collider entering the trigger
  // makes no second set of shards.
  if (std::exchange(isBroken, true)) return;

  MeshRenderer& pane = Owner().Need<MeshRenderer>();
  Object& shards = Instantiate(Replacements.at(0), Owner().WorldPose());
  shards.SetLocalScale(Owner().LocalScale());
  for (MeshRenderer* shard : shards.GetAllBelow<MeshRenderer>()) shard->SetSurface(pane.Surface());

  if (!ShatterSoundClips.empty()) {
    AudioSource& sound = Owner().Need<AudioSource>();
    sound.Clip = GameRandom().Pick(ShatterSoundClips);
    sound.Volume = 0.43f;
    sound.Play();
  }

  // The pane is hidden and made passable at once, but its object lives on for DestroyTime, because
  // the AudioSource that plays the shattering sits on it.
  pane.SetEnabled(false);
  Owner().Need<Collider>().SetEnabled(false);
  shards.DestroyAfter(DestroyTime);
  Owner().DestroyAfter(DestroyTime);

  for (const Collider* near : Physics::OverlapSphere(struck_from, kBlastRadius)) {
    if (auto* body = near->Owner().Get<RigidBody>()) {
      body->AddExplosionForce(kBlast, struck_from, kBlastRadius, 0, ForceMode::Impulse);
    }
  }
}

void BuoySpring::OnWake() {
  mooring_ = Owner().Position();
  body_ = Owner().Need<RigidBody>();
}

// The pull grows with distance: 2 m from the mooring, a forcee of 10 gives 20 N.
void BuoySpring::OnFrame() { body_->AddForce((mooring_ - Owner().Position()) * forcee); }

void BuoySpring::OnCollisionEnter(const Collision& collision) {
  if (IsByPlayerVehicle(collision)) SetEnabled(true);
}

void AddRigidbody::OnCollisionEnter(const Collision& collision) {
  // Once a body is there, later hits change nothing, so the 15 seconds run from the first one.
  if (!IsByPlayerVehicle(collision) || Owner().Get<RigidBody>()) return;
  auto& body = Owner().Add<RigidBody>();
  body.SetMass(Masse);
  body.Drag = 0.1f;
  body.AngularDrag = 0.5f;
  Owner().DestroyAfter(15);
  if (Config::MyVandrel) Config::MyVandrel->audioHit->Play();
}

void BeginKine::OnCollisionEnter(const Collision& collision) {
  if (IsByPlayerVehicle(collision)) Owner().Need<RigidBody>().SetKinematic(false);
}

}  // namespace vandrel
