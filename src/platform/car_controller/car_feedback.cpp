// What the driver hears and sees of the car: its engine, its tyres, its wheels and its dents.

#include <cmath>

#include "platform/car_controller.h"
#include "platform/physics/collision.h"

namespace vandrel {
namespace {

constexpr int kCharacterLayer = 12;  ///< the driver's own body, getting in or out
constexpr float kRevsEase = 8;       ///< a second: how fast the heard revs follow the engine
constexpr float kTwoPi = 2 * kPi;
constexpr float kDentReach = 2.5f;  ///< metres from a hit within which a panel is pushed in

}  // namespace

// Works out the revs to be heard from road speed and gear, eases rpm_ towards them, then sets the
// engine, rolling and skid sounds. The revs are for the ear only: Drive takes its push from
// DriveForce and speed.
void CarController::PlayEngine() {
  const float kmh = std::abs(Dot(body_->Velocity(), Owner().Forward())) * 3.6f;
  float goal = 0;
  if (running_) {
    const int gear = std::max(gear_, 1);
    // A gear's range starts where ShiftGears would drop out of it. With topSpeed 210 and five
    // gears, second runs from about 50 to 106 km/h, so 78 km/h is halfway: 4400 rpm between 2300
    // and 6500.
    const float low = gear > 1 ? 0.8f * GearTop(gear - 1) : 0;
    const float within = Clamp01((kmh - low) / std::max(GearTop(gear) - low, 1.0f));
    // With no wheel on the ground road speed says nothing of the load, so the gas alone sets the
    // revs.
    goal = WheelsOnGround() == 0
               ? Lerp(IdleRpm, RedlineRpm, std::abs(gas))
               : Lerp(IdleRpm + 0.25f * (RedlineRpm - IdleRpm) * (gear > 1), RedlineRpm, within);
  }
  rpm_ = Lerp(rpm_, goal, kRevsEase * Time::Delta());

  if (EngineSound) {
    // A killed engine's loop plays on while the revs fall, and stops below half the idle speed.
    if (!running_ && rpm_ < 0.5f * IdleRpm) {
      EngineSound->Stop();
    } else {
      if (!EngineSound->IsPlaying()) EngineSound->Play();
      float pitch = 0.45f + 1.25f * rpm_ / RedlineRpm;
      // From 97% of the restrictor, 213.4 of 220 km/h, the pitch wavers by 0.07 about the last one
      // heard below it. That one is not updated here, or the waver would feed on itself.
      if (SpeedKmh() >= 0.97f * maximumBrideSpeedCurrent) {
        lastStablePitchCount = std::fmod(lastStablePitchCount + Time::Delta(), kTwoPi);
        pitch = lastStablePitch + 0.07f * std::sin(lastStablePitchCount);
      } else {
        lastStablePitch = pitch;
      }
      EngineSound->Pitch = pitch;
      EngineSound->Volume = Clamp01(0.45f + 0.4f * std::abs(gas) + 0.15f * rpm_ / RedlineRpm);
    }
  }
  if (RollSound) {
    const float loudness = WheelsOnGround() > 0 ? Clamp01(kmh / 120) : 0;
    RollSound->Volume = 0.6f * loudness;
    RollSound->Pitch = 0.8f + 0.5f * loudness;
    if (loudness > 0.02f && !RollSound->IsPlaying()) RollSound->Play();
    if (loudness <= 0.02f) RollSound->Stop();
  }
  if (SkidSound) {
    SkidSound->Volume = skid_ * Clamp01(kmh / 20);
    if (SkidSound->Volume > 0.05f && !SkidSound->IsPlaying()) SkidSound->Play();
    if (SkidSound->Volume <= 0.05f) SkidSound->Stop();
  }
}

void CarController::TurnWheelModels() {
  for (const CarWheel& wheel : Wheels) {
    if (!wheel.Model) continue;
    wheel.Model->SetPosition(wheel.Collider->HubPosition());
    wheel.Model->SetRotation(wheel.Collider->HubRotation());
  }
}

void CarController::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.Other.Owner();
  if (other.Layer() == kCharacterLayer || other.Tag() == "NoDamage") return;
  if (collision.Contacts.empty()) return;
  const ContactPoint& contact = collision.Contacts.front();
  // Only the speed along the contact's normal counts, so scraping along a wall does less than
  // driving into it.
  const float closing = std::abs(Dot(collision.RelativeVelocity, contact.Normal));
  if (closing < MinCollisionForce) return;

  if (CrashSound) {
    CrashSound->Volume = Clamp01(closing / 25);
    CrashSound->Play();
  }
  Dent(contact.Point, closing);
  if (auto* report = dynamic_cast<CarDamageReport*>(carPhysics.Get())) report->NewCarDamage();
}

void CarController::Dent(Vec3 point, float closing) {
  for (size_t i = 0; i < DentParts.size(); ++i) {
    Object& panel = *DentParts[i];
    if (Distance(panel.Position(), point) > kDentReach) continue;
    // Points from the hit to the car's origin, in the car's own axes. It is added to a local
    // position, so a panel's parent should share those axes.
    const Vec3 inward = Owner().DirectionToLocal(Normalized(Owner().Position() - point));
    // A hit at 15 m/s pushes by half of DentDepth, 6 cm by default; from 30 m/s it is the whole.
    const Vec3 pushed = panel.LocalPosition() + inward * (DentDepth * Clamp01(closing / 30));
    const Vec3 home = dent_home_[i];
    // The limit is on the total offset from home, so repeated hits add up to DentDepth and no
    // further.
    panel.SetLocalPosition(home + ClampLength(pushed - home, DentDepth));
  }
}

}  // namespace vandrel
