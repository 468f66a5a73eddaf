/*
 * Animates runway halos, falling rings and an emergency light bar, and plays a siren. Each works
 * alone on its own object, and the moving ones go by the frame's time or the camera's distance.
 */
#include "world/beacons.h"

#include "core/config.h"
#include "core/utils.h"
#include "player/camera/camera_move.h"

namespace vandrel {

void RunwayLight::OnFrame() {
  constexpr float kSmallestWithin = 200;
  frame_ = (frame_ + 1) % 6;
  if (frame_ % 5 != 0 || !Config::MyCamera) return;
  const float distance =
      Utils::DistanceFast(Config::MyCamera->Owner().Position(), Owner().Position());
  // At 800 m this gives (800 - 200) / 1200 = 0.5, and so a light range of 33.5.
  for (HaloOne* halo : halos_) halo->SetSize((distance - kSmallestWithin) / MaxDistance);
}

void Beacon::OnFrame() {
  for (const BeaconRing* ring : rings_) {
    Vec3 position = ring->Owner().LocalPosition() - kUp * (Time::Delta() * Speed);
    // Adding maxY, rather than setting it, keeps the overshoot and so the rings' spacing: with 0
    // and 100, a ring at -3 goes to 97.
    if (position.y < minY) position.y += maxY;
    ring->Owner().SetLocalPosition(position);
  }
}

void Gyrophare::SetActive(bool yes) {
  isActive = yes;
  SetEnabled(yes);
  for (const Ref<LensFlare>& lamp : {blue, red, white, blue2, red2, white2}) {
    if (lamp) lamp->SetEnabled(yes);
  }
}

void Gyrophare::OnFrame() {
  // 15 radians a second make about 2.4 swells; wrapping keeps the phase small and so precise.
  phase_ = Repeat(phase_ + Time::Delta() * 15, Config::TwoPi);
  const auto pulse = [&](std::initializer_list<Ref<LensFlare>> lamps, float lead) {
    for (const Ref<LensFlare>& lamp : lamps) {
      if (lamp) lamp->Brightness = MaxBright / 2 * (1 + std::sin(phase_ + lead));
    }
  };
  pulse({red, red2}, 0);
  pulse({white, white2}, kPi / 2);
  // Half a turn from red, so that one is brightest when the other is dark.
  pulse({blue, blue2}, kPi);
}

void Siren::OnStart() {
  Source().Volume = 0.47f;
  Source().SpatialBlend = 0;
}

void Siren::Play() {
  if (a.empty()) return;
  Source().Clip = GameRandom().Pick(a);
  Source().Play();
}

}  // namespace vandrel
