/*
 * Turns a crash into effects and flying debris, on a scale set by its force. Explode first
 * switches off the listed colliders, then shows one of two explosions and throws off the loose
 * parts; a big crash goes on to destroy the main objects. Restart only hides the explosions and
 * brings no part back.
 */
#include "vehicles/effects/explode_all.h"

#include "core/layers.h"
#include "core/utils.h"
#include "platform/render.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {

RigidBody& MakeDebris(Object& part) {
  part.SetLayer(PlayerVehicleLayer);
  auto& body = part.Add<RigidBody>();
  body.SetMass(25);
  auto& box = part.Add<BoxCollider>();
  if (const auto* renderer = part.Get<MeshRenderer>()) {
    const Bounds bounds = renderer->Shape()->MeasureBounds();
    box.Center = bounds.Center();
    // A flat mesh still gets a box 0.1 thick. A part without a renderer keeps the collider's own
    // default box.
    box.Size = glm::max(bounds.Size(), 0.1f);
  }
  return body;
}

void ExplodeAll::Explode(float Force) {
  if (Config::DEBUG) Utils::Log(fmt::format("CRASH FORCE {}", Force));
  for (const Ref<Object>& collider : RemoveColider) collider->SetActive(false);

  const bool big = Force > 0.5f;
  if (big) {
    // It stays where the crash was while the wreck slides on.
    BigExplosionEffect->SetParent(Body().Parent());
    BigExplosionEffect->SetEuler({-90, 0, -180});
    BigExplosionEffect->SetActive(true);
  } else {
    LittleExplosionEffect->SetActive(true);
    if (const auto* aircraft = Body().Get<AircraftPhysics>()) {
      aircraft->FrontWheel->SetEnabled(false);
    }
  }

  for (const Ref<Object>& part : DetachDetailObject) ExplodePart(*part);
  if (!big) return;
  // Comes after the loop above, so that a loose part hanging under one of these has been moved out
  // before it goes.
  for (const Ref<Object>& part : MainObject) part->Destroy();
}

void ExplodeAll::ExplodePart(Object& part) {
  part.SetParent(Body().Parent());
  // A part with a body of its own is only set loose, without a second body or a push.
  if (part.Get<RigidBody>()) return;

  RigidBody& debris = MakeDebris(part);
  debris.Drag = debris.AngularDrag = 1;
  // Debris from a wreck at 50 m/s starts at 20 m/s. The upward impulse of 160 on 25 kg then adds
  // 6.4 m/s.
  debris.SetVelocity(0.4f * Body().Need<RigidBody>().Velocity());
  debris.AddForce(160.0f * kUp + Utils::RandomSigns({20, 0, 0}), ForceMode::Impulse);
  const Vec3 scatter{Utils::nbRandom(50), 0, Utils::nbRandom(50)};
  debris.AddRelativeForce(Utils::RandomSigns(scatter) + 20.0f * kForward, ForceMode::Impulse);
  debris.AddTorque(Utils::RandomSigns(Vec3(30)), ForceMode::Impulse);
}

void ExplodeAll::Restart() {
  BigExplosionEffect->SetActive(false);
  LittleExplosionEffect->SetActive(false);
}

}  // namespace vandrel
