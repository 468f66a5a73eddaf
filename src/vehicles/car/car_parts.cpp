/*
 * Gives a car's companions their behaviour: righting it when overturned, shedding and restoring
 * panels, and carrying an effect ahead of it. FlipHelper works alone on a timer that restarts
 * whenever the car is upright. A panel remembers its place on waking, so Repare can undo what
 * Detach did. FollowPlayer looks up the player's car anew each frame, so it follows a change of
 * car.
 */
#include "vehicles/car/car_parts.h"

#include "core/config.h"
#include "core/layers.h"
#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "platform/physics.h"
#include "player/control_manager.h"
#include "vehicles/car/car_physics.h"

namespace vandrel {

// Time spent disabled, as when the car is parked, must not count as time on the roof.
void FlipHelper::OnEnable() { m_LastTimeUp = Time::Now(); }

void FlipHelper::OnFrame() {
  if (Config::Step != StepPlaying) return;
  if (Owner().Up().y > 0) {
    m_LastTimeUp = Time::Now();
  } else if (Time::Now() - m_LastTimeUp > MaxFlippedTime) {
    // Keeps the heading but drops pitch and roll, and lifts the car two metres so that it lands on
    // its wheels.
    Owner().SetPose({Owner().Position() + kUp * 2.0f, AngleAxis(Heading(Owner().Forward()), kUp)});
    m_LastTimeUp = Time::Now();
  }
}

void DestructableCarPart::OnWake() {
  posInitial = Owner().LocalPosition();
  parentInitial = Owner().Parent();
}

void DestructableCarPart::Detach(Object& world, const Template& effect) {
  isDestroyed = true;
  Object& panel = Owner();
  panel.SetParent(&world);
  // A loose panel needs its own body and box to fall and lie on the ground.
  panel.SetLayer(PlayerVehicleLayer);
  auto& body = panel.Add<RigidBody>();
  body.SetMass(25);
  panel.Add<BoxCollider>().Size = Vec3(0.6f, 0.3f, 0.8f);
  body.AddForce(kUp * 190.0f, ForceMode::Impulse);
  body.AddTorque(kRight * (100.0f * static_cast<float>(Utils::nbRandomSens())), ForceMode::Impulse);
  if (effect && Config::Quality >= QualityMedium) Instantiate(effect, &panel);
}

void DestructableCarPart::Repare() {
  isDestroyed = false;
  Owner().SetParent(parentInitial.Get(), Object::Keep::LocalPose);
  Owner().SetLocalPose({posInitial, kNoRotation});
  // Left on, the body would go on moving the panel apart from the car. ResetAndRepare calls this
  // for panels that never came off too, hence the null tests.
  if (RigidBody* body = Owner().Get<RigidBody>()) body->Remove();
  if (BoxCollider* box = Owner().Get<BoxCollider>()) box->Remove();
}

namespace {

Object* PlayerCar() {
  CarPhysics* car = Config::MyControl ? Config::MyControl->MyCar.Get() : nullptr;
  return car ? &car->Owner() : nullptr;
}

}  // namespace

void FollowPlayer::OnEnable() {
  if (auto* system = Owner().Get<ParticleSystem>()) EnableEmission(*system, true);
  if (auto* sound = Owner().Get<AudioSource>()) sound->Play();
}

void FollowPlayer::OnDisable() {
  if (auto* system = Owner().Get<ParticleSystem>()) EnableEmission(*system, false);
}

void FollowPlayer::OnFrame() {
  if (const Object* car = PlayerCar()) Owner().SetPosition(car->Position() + car->Forward());
}

}  // namespace vandrel
