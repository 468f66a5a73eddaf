/*
 * Sways bodies and wing-tip trails with waves whose phases advance each update. For a body, random
 * strengths scale the waves and are redrawn at intervals; for trails, one shared wave moves them
 * all together.
 */
#include "vehicles/turbulence.h"

#include "core/cos_sin_fast.h"
#include "core/utils.h"

namespace vandrel {

float RandomGust() { return Utils::nbRandom(200) / 100.0f - 1; }

void Turbulence::OnWake() {
  thisRigidbody = Owner().Need<RigidBody>();
  // Stays calm until something enables it.
  SetEnabled(false);
}

void Turbulence::RandomForce() {
  force01X = RandomGust();
  force01Z = RandomGust();
  const float bump = RandomGust();
  // Strong draws count as none, so about half the gusts have no bump: 0.4 stays, 0.8 becomes 0.
  force01Y = std::abs(bump) <= 0.5f ? bump : 0;
}

void Turbulence::OnStep() {
  const float force = turbulenceForce;
  if (force == 0) return;
  const float slowness = std::max(force, 1.0f);

  countRandom += Time::Delta();
  if (countRandom >= Hz * slowness) {
    countRandom -= Hz * force;
    RandomForce();
  }

  // At a force of 2 the waves run at half pace; below 1 they keep their normal pace.
  const float dt = Time::Delta() / slowness;
  // Pitch and bumps stop growing at a force of 1.2, while roll keeps growing.
  const float capped = std::min(force, 1.2f);
  const float pitch = CosSinFast::Advance(countX, dt * SpeedX) * force01X * AmpX * capped;
  const float roll = CosSinFast::Advance(countZ, dt * SpeedZ) * force01Z * AmpZ * force;
  const float bump = CosSinFast::Advance(countY, dt * SpeedY) * force01Y * AmpY * capped;
  thisRigidbody->AddRelativeTorque({pitch, force > 1 ? -roll : 0, roll}, ForceMode::Acceleration);
  thisRigidbody->AddForce(kUp * bump, ForceMode::Acceleration);
}

void TrailTurbulence::SetUpdate(float Amplitude) {
  const Vec3 now = Owner().LocalPosition();
  // Offsets from the starting x, so the sway cannot add up into a drift.
  Owner().SetLocalPosition({initPos.x + Amplitude, now.y, now.z});
}

void TrailTurbulenceManager::OnWake() {
  const auto trails = Owner().GetAllBelow<TrailTurbulence>();
  allTrails.assign(trails.begin(), trails.end());
}

void TrailTurbulenceManager::OnFrame() {
  const float dt = Time::Delta();
  // The pace ranges from -22 to 28 rad/s at the default Speed, so the wave at times runs
  // backwards.
  const float sway = CosSinFast::Advance(count, dt * (3 + Speed * CosSinFast::Sine(count2)));
  CosSinFast::Advance(count2, dt * Speed2);
  for (const Ref<TrailTurbulence>& trail : allTrails) trail->SetUpdate(sway * Amplitude);
}

}  // namespace vandrel
