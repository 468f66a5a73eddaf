/*
 * Flies a rocket from launch to explosion: each physics step turns it towards its target, speeds
 * it up along its nose and runs down its life. A hit, water and old age all end in Explode, which
 * reports a miss to the pod that fired it.
 */
#include "vehicles/weapons/rocket.h"

#include "core/layers.h"
#include "core/param2_point.h"
#include "core/utils.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {

void Rocket::SetInit(float speed) {
  vitesseZ = speed;
  // Launched at 30 m/s, it may reach 150, which takes 120 / 50 = 2.4 of its 4 seconds. A second
  // call would raise the cap again.
  MAX_VITESSE += speed;
}

void Rocket::OnStep() {
  if (currentTarget) Seek();
  if (vitesseZ < MAX_VITESSE) vitesseZ += forceZ * Time::kStep;
  Owner().Need<RigidBody>().SetVelocity(Owner().Forward() * vitesseZ);
  Life -= Time::kStep;
  if (Life <= 0) Explode(true);
}

void Rocket::Seek() {
  Param2Point target;
  target.calculParam(Owner().Position(), currentTarget->Position(), Owner().Euler().y);
  const float metres = vitesseZ * Time::kStep;
  // Within a degree it holds its yaw, or it would swing from side to side of the target.
  if (std::abs(target.angleXZ) > 1) {
    Owner().Rotate(kUp * (Sign(target.angleXZ) * VitesseChercheuseY * metres));
  }
  const float too_high = target.angleXY - Utils::Angle180(Owner().Euler().x);
  Owner().Rotate(kRight * (Sign(too_high) * VitesseChercheuseX * metres));
}

void Rocket::OnCollisionEnter(const Collision& collision) {
  Explode(collision.Other.Tag() != kDemolitionTag);
}

// It flies on through the triggers that only mark a place, such as a landing zone.
void Rocket::OnTriggerEnter(Collider& other) {
  if (other.Tag() == kDemolitionTag) Explode(false);
  if (other.Layer() == WaterLayer) Explode(true);
}

void Rocket::Explode(bool missed) {
  // Several contacts may come for one rocket; only the first counts, so that it reports one miss
  // at most.
  if (std::exchange(isDead, true)) return;
  if (missed && myWeaponS) myWeaponS->RocketsMissed();
  Instantiate(rocketExplosion, Pose{Owner().Position()});
  Owner().Destroy();
}

}  // namespace vandrel
