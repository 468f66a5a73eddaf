/*
 * Probes straight down from a vehicle each step, stores the hit and surface type on it, and places
 * the effects to match. The probe has to run first, as the placing reads its result. Effects are
 * switched only when the surface type changes, while positions and rates follow every step. The
 * first step after a crash lays the mark, and the splash then fades.
 */
#include "vehicles/ombre.h"

#include "core/particle_system_extension.h"
#include "core/utils.h"

namespace vandrel {

using enum Config::GroundEnum;

namespace {

constexpr float kSplashHeight = 0.51f;

}  // namespace

Quat LyingOn(Vec3 normal, float heading) {
  // The heading turns about the object's own up before the tilt; in the other order it would swing
  // off the surface.
  return FromToRotation(kUp, normal) * AngleAxis(heading, kUp);
}

void Ombre::OnWake() {
  // They lie on the surface, so the body must not carry them along.
  for (const Ref<Object>& mark : {OmbrePosition, CrashPosition, WaterPosition}) {
    mark->SetParent(Owner().Parent());
  }
  OmbrePosition->SetRotation(kNoRotation);
  OmbrePosition->SetActive(false);
  CrashPosition->SetActive(false);

  MyVehicle = Owner().Get<VehiclePhysics>();
  particleWaterSplash = WaterPosition->Need<ParticleSystem>();
  particleDust = OmbrePosition->GetBelow<ParticleSystem>();
  SwitchEffects();
}

void Ombre::OnStep() {
  Probe();
  if (std::exchange(onSurface, MyVehicle->GroundType) != MyVehicle->GroundType) SwitchEffects();
  if (onSurface == Water && MyVehicle->GetEngineOn()) PlaceOnWater();
  if (onSurface == Ground) PlaceOnGround();
  if (!MyVehicle->IsCrashed) return;

  if (!std::exchange(CrashedOnce, true)) MarkCrash();
  // Fades from 75 to nothing in 2.5 s, and replaces the rate that PlaceOnWater may have set in
  // this step.
  SetEmissionRate(*particleWaterSplash, 75 * Clamp01(1 - countCrash));
  countCrash += Time::Delta() * 0.4f;
}

void Ombre::Probe() {
  const auto hit = Physics::Raycast(Owner().Position(), -kUp, 1000, layerGroundMask);
  MyVehicle->GroundHit = hit.value_or(RayHit());
  MyVehicle->GroundType = !hit ? None : hit->Other->Layer() == WaterLayer ? Water : Ground;
}

void Ombre::SwitchEffects() {
  // CrashedOnce keeps the shadow hidden even if the wreck later moves from water to ground.
  OmbrePosition->SetActive(onSurface == Ground && !CrashedOnce);
  EnableEmission(*particleWaterSplash, onSurface == Water);
  if (particleDust) EnableEmission(*particleDust, onSurface == Ground);
}

Vec3 Ombre::AboveSurface(float metres) const {
  // With the ground 12 m below, a clearance of 0.04 gives a point 11.96 m under the origin.
  return OmbreOrigin->Position() - kUp * (MyVehicle->GroundHit.Distance - metres);
}

void Ombre::PlaceOnWater() {
  const Vec3 lead = Utils::ProjectXZ(Owner().Forward()) * (25 * MyVehicle->Speed01);
  WaterPosition->SetPosition(AboveSurface(kSplashHeight) + lead);
  SetEmissionRate(*particleWaterSplash, 50 + 25 * Clamp01(MyVehicle->Speed01));
}

void Ombre::PlaceOnGround() {
  const RayHit& hit = MyVehicle->GroundHit;
  // Easing the normal keeps the shadow from snapping as it crosses an edge.
  const Vec3 up = Utils::SmoothVector(OmbrePosition->Up(), hit.Normal, 6);
  OmbrePosition->SetPose({AboveSurface(0.04f), LyingOn(up, OmbreOrigin->Euler().y)});
  if (particleDust) {
    // Dust is full up to 5 m, half at 12.5 m (12.5 particles a second) and gone from 20 m.
    const float closeness = 1 - InverseLerp(5, 20, hit.Distance);
    SetEmissionRate(*particleDust, MyVehicle->GetEngineOn() ? 25 * closeness : 0);
  }
}

void Ombre::MarkCrash() {
  OmbrePosition->SetActive(false);
  EnableEmission(*particleWaterSplash, onSurface != Ground);
  if (onSurface == Ground) {
    CrashPosition->SetActive(true);
    CrashPosition->SetPose(
        {AboveSurface(0.1f), LyingOn(MyVehicle->GroundHit.Normal, OmbreOrigin->Euler().y)});
  } else {
    WaterPosition->SetPosition(AboveSurface(kSplashHeight));
  }
}

}  // namespace vandrel
