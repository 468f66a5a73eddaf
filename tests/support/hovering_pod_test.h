#pragma once

#include "support/helicopter_test.h"
#include "vehicles/weapons/rocket.h"
#include "vehicles/weapons/weapon_system.h"

namespace vandrel {

/// A rocket pod under a helicopter that hovers 100 m over the plain, facing north. Its rockets
/// fly straight and blow up as "Boom".
class HoveringPodTest : public HelicopterTest {
 protected:
  HoveringPodTest() {
    Launch(Config::HeliEnum::Ecureuil, kLand, 100);
    RunFor(2);
    pod_ = Make("Pod", [](Object& pod) {
             auto& weapons = pod.Add<WeaponSystem>();
             for (Ref<Object>& loaded : weapons.Loaded) loaded = pod.AddChild("Loaded");
             weapons.ViseurPos = pod.AddChild("Sight");
             weapons.RocketT = {"Rocket", [](Object& rocket) {
                                  rocket.SetTag(kRocketTag);
                                  rocket.Add<RigidBody>().SetUseGravity(false);
                                  rocket.Add<SphereCollider>().Radius = 0.2f;
                                  rocket.Add<Rocket>().rocketExplosion = {"Boom", [](Object&) {}};
                                }};
             weapons.Seeking = {0.2f, 0.15f};
           }).Get<WeaponSystem>();
    pod_->SetEventRocketMissed.Subscribe(*pod_, [this] { ++misses_; });
    RunFrames(1);
  }

  Ref<WeaponSystem> pod_;
  int misses_ = 0;
};

}  // namespace vandrel
