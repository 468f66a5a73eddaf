/*
 * Passes presses of the engine buttons on to the engine of the driven vehicle. For an aeroplane it
 * also runs a hint that counts down on a clock of its own: it never asks the engine how far it has
 * got, so the two agree only through the time worked out when the hint is enabled.
 */
#include "vehicles/cockpit/tool_engine.h"

#include "player/control_manager.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/engine.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {

void EngineTuto::OnEnable() {
  timeToStart = 3;
  if (Config::MyControl && Config::MyControl->MyAircraft) {
    const Engine& engine = *Config::MyControl->MyAircraft->MyEngine;
    // With a maxTimeToStart of 4 and a ratio of 0.5 this is 4 * 0.5 * 1.3 = 2.6 s, shown as 3.
    timeToStart = engine.maxTimeToStart * engine.seuilRatioToStart * 1.3f;
  }
  ShowDefault();
}

void EngineTuto::Hold(bool on) {
  if (on) {
    TutoHoldSec = timeToStart;
  } else if (!EngineOn) {
    // Let go too soon, so the count returns to the full time. A release after the end leaves the
    // ON text alone.
    ShowDefault();
  }
}

void EngineTuto::OnFrame() {
  if (TutoHoldSec <= 0) return;
  TutoHoldSec -= Time::Delta();
  if (TutoHoldSec > 0) return ShowSeconds(TutoHoldSec);
  TutoHoldText->Text = "<color=lime>Engine ON</color>";
  EngineOn = true;
}

void EngineTuto::ShowDefault() {
  EngineOn = false;
  TutoHoldSec = 0;
  ShowSeconds(timeToStart);
}

void EngineTuto::ShowSeconds(float seconds) {
  TutoHoldText->Text = fmt::format("Hold for <color=orange>{} sec</color>", std::ceil(seconds));
}

void ToolEngine::OnClickStartEngine(bool on) {
  const ControlManager& control = *Config::MyControl;
  if (!control.MyAircraft) return;  // a respawn ends the press by hiding the button
  Engine& engine = *control.MyAircraft->MyEngine;
  engine.OnClickStartEngine(on);
  // Read after the engine has had the press: a press shows the hint only if the engine is not
  // running, and a release hides it only if it is.
  if (on != engine.EngineOn) control.TutoStart->SetActive(on);
  myEngineTuto->Hold(on);
}

void ToolEngine::OnClickStopEngine(bool on) {
  if (const auto& aircraft = Config::MyControl->MyAircraft)
    aircraft->MyEngine->OnClickStopEngine(on);
}

void HeliEngine::OnClickStartEngine(bool on) { Config::MyControl->MyHeli->StartEngine(on); }

}  // namespace vandrel
