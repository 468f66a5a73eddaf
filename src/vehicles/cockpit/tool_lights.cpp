/*
 * Links the light buttons with the LightsManager of the driven vehicle, in both directions. Clicks
 * go straight to the lights, while SetCurrentState reads the stored flags back into the buttons,
 * so the flags are what decides and the buttons only follow.
 */
#include "vehicles/cockpit/tool_lights.h"

#include "player/control_manager.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/effects/lights_manager.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

// Needs an aeroplane under the player's control, as HeliLights needs a helicopter: the pointers
// are followed without a test.
LightsManager& AircraftLights() { return *Config::MyControl->MyAircraft->thisLights; }
LightsManager& HeliLights() { return *Config::MyControl->MyHeli->thisLights; }

}  // namespace

void ToolLights::SetCurrentState() {
  if (Config::PlayerControl == Config::PlayerControlEnum::Airplane) {
    ctrlButtonLightPosition->SetState(AircraftLights().blightPosition, true);
    ctrlButtonLightCollision->SetState(AircraftLights().blightCollision, true);
    ctrlButtonLightLanding->SetState(AircraftLights().blightLanding, true);
  } else if (Config::PlayerControl == Config::PlayerControlEnum::Helicopter) {
    // The flag for position lights stands for the strobe too, because this button's handler sets
    // both alike.
    ctrlButtonLightPositionHeli->SetState(HeliLights().blightPosition, true);
    ctrlButtonLightLandingHeli->SetState(HeliLights().blightLanding, true);
  }
}

void ToolLights::OnClickLightPosition(bool on) { AircraftLights().SetLightPosition(on); }
void ToolLights::OnClickLightLanding(bool on) { AircraftLights().SetLightLanding(on); }
void ToolLights::OnClickLightCollision(bool on) { AircraftLights().SetLightCollision(on); }

void ToolLights::OnClickLightPositionHeli(bool on) {
  HeliLights().SetLightPosition(on);
  HeliLights().SetLightCollision(on);
}

void ToolLights::OnClickLightLandingHeli(bool on) { HeliLights().SetLightLanding(on); }

}  // namespace vandrel
