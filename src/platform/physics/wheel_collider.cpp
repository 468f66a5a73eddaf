/*
 * Passes the settings and readings of a wheel component on to the simulation's Wheel that it owns,
 * which is mounted on a body only while the component is enabled.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/wheel.h"

namespace vandrel {

WheelCollider::WheelCollider() : wheel_(std::make_unique<simulation::Wheel>(*this)) {}
// Defined here because the header only declares Wheel, and the unique_ptr needs the whole type to
// delete it.
WheelCollider::~WheelCollider() = default;

void WheelCollider::SetMotorTorque(float newton_metres) {
  // Setting the same torque again does not disturb a sleeping body.
  if (std::exchange(motor_torque_, newton_metres) != newton_metres) wheel_->WakeBody();
}

void WheelCollider::SetBrakeTorque(float newton_metres) {
  if (std::exchange(brake_torque_, newton_metres) != newton_metres) wheel_->WakeBody();
}

std::optional<WheelHit> WheelCollider::GroundHit() const { return wheel_->GroundHit(); }

float WheelCollider::Rpm() const { return static_cast<float>(wheel_->Spin() * 60 / SIMD_2_PI); }

Vec3 WheelCollider::HubPosition() const {
  return Owner().Position() - Owner().Up() * static_cast<float>(wheel_->Extension());
}

Quat WheelCollider::HubRotation() const {
  return Owner().Rotation() *
         FromEuler({Degrees(static_cast<float>(wheel_->Roll())), SteerAngle, 0});
}

void WheelCollider::OnEnable() { wheel_->Mount(); }
void WheelCollider::OnDisable() { wheel_->Unmount(); }

}  // namespace vandrel
