/*
 * Runs the car's life cycle and sets the order of work in each step and frame. A step steers,
 * picks the gear, pushes or brakes, then caps the speed; a frame turns that state into sound,
 * wheel poses and flame. Starting the engine is a delayed call, which killing it cancels.
 */
#include "platform/car_controller.h"

namespace vandrel {

void CarController::OnWake() {
  body_ = Owner().GetAbove<RigidBody>();
  carPhysics = dynamic_cast<Component*>(Owner().Get<CarDamageReport>());
  maximumBrideSpeedCurrent = maximumBrideSpeedDefaultInit;
  // Dent finds a panel's home by the same index, so DentParts must not grow or change order after
  // this.
  for (const Ref<Object>& panel : DentParts) dent_home_.push_back(panel->LocalPosition());
  SetExhaustFlame(false);
}

void CarController::StartEngine() {
  forceStopEngine = false;
  running_ = false;
  if (StartSound) StartSound->Play();
  // A repeated start within the second begins the wait anew.
  CancelInvoke(&CarController::Started);
  Invoke(&CarController::Started, 1);
}

void CarController::Started() {
  if (forceStopEngine) return;
  running_ = true;
  fuel_ = 1;
}

void CarController::KillEngine() {
  running_ = false;
  fuel_ = 0;
  forceStopEngine = true;
  CancelInvoke(&CarController::Started);
}

void CarController::SetExhaustFlame(bool on) {
  if (ExhaustFlame && ExhaustFlame->IsActiveSelf() != on) ExhaustFlame->SetActive(on);
}

float CarController::SpeedKmh() const { return body_ ? Length(body_->Velocity()) * 3.6f : 0; }

int CarController::WheelsOnGround() const {
  int count = 0;
  for (const CarWheel& wheel : Wheels) count += wheel.Collider->IsGrounded() ? 1 : 0;
  return count;
}

void CarController::OnStep() {
  // The whole step is skipped, so gear, steering and skid keep their last values.
  if (body_->IsKinematic()) return;
  const float forward_speed = Dot(body_->Velocity(), Owner().Forward());
  Steer();
  ShiftGears(forward_speed);
  Drive(forward_speed);
  Restrict();
}

void CarController::OnFrame() {
  PlayEngine();
  TurnWheelModels();
  SetExhaustFlame(running_ && Boosting());
}

void CarController::OnDisable() {
  for (CarWheel& wheel : Wheels) {
    wheel.Collider->SetMotorTorque(0);
    wheel.Collider->SetBrakeTorque(0);
  }
  if (EngineSound) EngineSound->Stop();
  if (SkidSound) SkidSound->Stop();
  if (RollSound) RollSound->Stop();
}

void CarController::Restrict() {
  const Vec3 velocity = body_->Velocity();
  // Vertical speed counts too. A cap of 220 km/h holds the body to about 61.1 m/s and keeps its
  // direction.
  if (Length(velocity) * 3.6f > maximumBrideSpeedCurrent) {
    body_->SetVelocity(Normalized(velocity) * (maximumBrideSpeedCurrent / 3.6f));
  }
}

}  // namespace vandrel
