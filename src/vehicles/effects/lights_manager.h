#pragma once

#include "platform/render.h"

namespace vandrel {

/// An aircraft's position lights, landing lights and double-flash strobe. They start off.
class LightsManager : public Component {
 public:
  Ref<LensFlare> flareRight, flareLeft;
  std::vector<Ref<LensFlare>> flareCollision;
  std::vector<Ref<LensFlare>> flareLanding;
  std::vector<Ref<Light>> lightLanding;

  bool blightPosition = false;
  bool blightCollision = false;
  bool blightLanding = false;

  void SetLightPosition(bool on);
  void SetLightLanding(bool on);
  void SetLightCollision(bool on);
  void DisableAll();

  void OnEnable() override { DisableAll(); }

 private:
  void EnableLandingLight(bool on);
  void EnableCollisionLight();
  void DisableCollisionLight();
};

}  // namespace vandrel
