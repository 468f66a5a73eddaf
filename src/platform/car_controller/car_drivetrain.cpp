// The engine's push, the gearbox, the brakes and the steering.

#include <cmath>

#include "platform/car_controller.h"

namespace vandrel {
namespace {

constexpr float kHoldBelow = 0.5f;    ///< m/s under which a car left alone is held still
constexpr float kPowerFrom = 25;      ///< m/s from which the engine's power, not grip, limits it
constexpr float kLimiterBand = 6;     ///< km/h below the top over which the push fades out
constexpr float kBoostPush = 1.8f;    ///< of the engine's push, while boosting
constexpr float kBoostTop = 1.35f;    ///< of the top speed
constexpr float kReversePush = 0.5f;  ///< of the push in first gear
constexpr float kTraction = 0.75f;    ///< of what the driven tyres hold, at most
constexpr float kSlideFrom = 0.1f;    ///< sideways slip of the rear tyres from which power is cut
constexpr float kSlideCut = 0.2f;     ///< more slip than that by which it is cut altogether

}  // namespace

float CarController::GearTop(int gear) const {
  return topSpeed * std::pow(static_cast<float>(gear) / static_cast<float>(Gears), 0.75f);
}

void CarController::ShiftGears(float forward_speed) {
  const float kmh = forward_speed * 3.6f;
  if (gas < 0 && kmh < 1) {
    gear_ = 0;
    return;
  }
  gear_ = std::max(gear_, 1);
  if (gear_ < Gears && kmh > 0.95f * GearTop(gear_)) ++gear_;
  if (gear_ > 1 && kmh < 0.8f * GearTop(gear_ - 1)) --gear_;
}

void CarController::Steer() {
  const float share = Clamp01(SpeedKmh() / std::max(topSpeed, 1.0f));
  const float widest = Lerp(MaxSteerAngle, FastSteerAngle, std::sqrt(share));
  steer_angle_ = MoveTowards(steer_angle_, Clamp(steering, -1, 1) * widest,
                             SteerSpeed * MaxSteerAngle * Time::Delta());
  for (CarWheel& wheel : Wheels) {
    if (wheel.Steers) wheel.Collider->SteerAngle = steer_angle_;
  }
}

void CarController::Drive(float forward_speed) {
  int driven = 0;
  for (const CarWheel& wheel : Wheels) driven += wheel.Driven ? 1 : 0;

  const bool boosting = Boosting();
  const float top = topSpeed * (boosting ? kBoostTop : 1);
  const float kmh = forward_speed * 3.6f;
  float push = 0;     // newtons, forward
  float braking = 0;  // newtons, against the motion
  if (!DriveEnabled) {
    braking = BrakeForce;
  } else if (gas > 0 && running_) {
    if (forward_speed < -kHoldBelow) {
      braking = BrakeForce * gas;
    } else {
      const float power = DriveForce * kPowerFrom;
      push = gas * std::min(DriveForce, power / std::max(forward_speed, 1.0f)) *
             (boosting ? kBoostPush : 1) * Clamp01((top - kmh) / kLimiterBand);
    }
  } else if (gas < 0) {
    if (forward_speed > kHoldBelow) {
      braking = BrakeForce * std::max(brake, -gas);
    } else if (running_) {
      push = gas * DriveForce * kReversePush * Clamp01((ReverseSpeed + kmh) / kLimiterBand);
    }
  } else {
    braking = BrakeForce * brake;
    if (std::abs(forward_speed) < kHoldBelow) braking = std::max(braking, 0.3f * BrakeForce);
  }
  if (!running_ && std::abs(forward_speed) < kHoldBelow) braking = std::max(braking, BrakeForce);

  // Traction and stability control: no more push than the driven tyres hold, and less of it
  // while the tail slides, so that even a heavy foot on the gas keeps the car straight.
  float holds = 0, tail_slide = 0;
  for (const CarWheel& wheel : Wheels) {
    const auto hit = wheel.Collider->GroundHit();
    if (!hit) continue;
    if (wheel.Driven) holds += hit->Load * wheel.Collider->ForwardFriction.PeakGrip;
    if (wheel.Rear) tail_slide = std::max(tail_slide, std::abs(hit->SidewaysSlip));
  }
  push = Clamp(push, -kTraction * holds, kTraction * holds) *
         Clamp01(1 - (tail_slide - kSlideFrom) / kSlideCut);

  float slide = 0;
  for (CarWheel& wheel : Wheels) {
    WheelCollider& tyre = *wheel.Collider;
    const float share = 1.0f / static_cast<float>(Wheels.size());
    float hold = braking * share;
    if (wheel.Rear && handbrake > 0.5f) hold += HandbrakeForce / 2;
    tyre.SetBrakeTorque(hold * tyre.Radius);
    tyre.SetMotorTorque(wheel.Driven ? push / static_cast<float>(driven) * tyre.Radius : 0);
    tyre.SidewaysFriction.Stiffness = wheel.Rear && handbrake > 0.5f ? 0.55f : 1;
    if (const auto hit = tyre.GroundHit()) {
      slide = std::max({slide, std::abs(hit->SidewaysSlip), std::abs(hit->ForwardSlip)});
    }
  }
  skid_ = Clamp01((slide - 0.2f) / 0.5f);
}

}  // namespace vandrel
